// The faces of a build without a font service (the web): the font files
// packed with the program's data in one folder, read with FreeType.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "platform/gdi/font_catalog.h"

namespace gdi {
namespace {

// Where the build packs them.
constexpr char kPackedFolder[] = "/fonts";

int RankFormat(std::string_view format) {
  if (format == "TrueType") return 0;
  if (format == "CFF") return 1;
  return 2;
}

FaceEntry EntryFromFreeType(FT_Face face, const std::string& file, int index) {
  FaceEntry entry;
  entry.file = file;
  entry.index = index;
  if (face->family_name != nullptr) entry.families.emplace_back(face->family_name);
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const bool bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
  entry.weight =
      os2 != nullptr && os2->usWeightClass >= 100 ? os2->usWeightClass : (bold ? 700 : 400);
  entry.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  constexpr int kWidthPercent[] = {50, 62, 75, 87, 100, 112, 125, 150, 200};
  if (os2 != nullptr && os2->usWidthClass >= 1 && os2->usWidthClass <= 9) {
    entry.width = kWidthPercent[os2->usWidthClass - 1];
  }
  entry.monospace = FT_IS_FIXED_WIDTH(face);
  entry.formatRank = RankFormat(FT_Get_Font_Format(face));
  return entry;
}

}  // namespace

FaceCatalog CatalogFromFontconfig() {
  return {};
}

FaceCatalog CatalogFromFolders(const std::vector<std::string>& folders) {
  FaceCatalog catalog;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return catalog;
  namespace fs = std::filesystem;
  for (const std::string& folder : folders) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      if (!it->is_regular_file(error)) continue;
      const std::string file = it->path().string();
      FT_Face face = nullptr;
      if (FT_New_Face(library, file.c_str(), 0, &face) != 0) continue;
      if (FT_IS_SCALABLE(face)) catalog.push_back(EntryFromFreeType(face, file, 0));
      FT_Done_Face(face);
    }
  }
  FT_Done_FreeType(library);
  std::sort(catalog.begin(), catalog.end(), [](const FaceEntry& a, const FaceEntry& b) {
    return std::tie(a.file, a.index) < std::tie(b.file, b.index);
  });
  return catalog;
}

const FaceCatalog& InstalledFaces() {
  static const FaceCatalog catalog = CatalogFromFolders({kPackedFolder});
  return catalog;
}

}  // namespace gdi
