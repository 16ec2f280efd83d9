/*
 * Builds the list of installed outline faces once per process. InstalledFaces asks the linked
 * system finder first and, only when that returns nothing, walks the usual font folders itself,
 * opening each font file with FreeType. Either list is sorted by file and face index before it is
 * kept in a function-local static that lasts for the rest of the process.
 */
#include "platform/gdi/font_catalog.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <tuple>

namespace gdi {
namespace {

void SortByFile(FaceCatalog& catalog) {
  std::sort(catalog.begin(), catalog.end(), [](const FaceEntry& a, const FaceEntry& b) {
    return std::tie(a.file, a.index) < std::tie(b.file, b.index);
  });
}

// FreeType's view of one face, for folders that the font finder did not read.
FaceEntry EntryFromFreeType(FT_Face face, const std::string& file, int index) {
  FaceEntry entry;
  entry.file = file;
  entry.index = index;
  if (face->family_name != nullptr) entry.families.emplace_back(face->family_name);
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const bool bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
  // An OS/2 weight class below 100 is taken as unset, and the bold flag decides between 700 and
  // 400.
  entry.weight =
      os2 != nullptr && os2->usWeightClass >= 100 ? os2->usWeightClass : (bold ? 700 : 400);
  entry.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  // The OS/2 width classes 1 to 9 stand for 50 % to 200 %.
  constexpr int kWidthPercent[] = {50, 62, 75, 87, 100, 112, 125, 150, 200};
  if (os2 != nullptr && os2->usWidthClass >= 1 && os2->usWidthClass <= 9) {
    // Width class 3, for example, gives 75, a condensed face; a missing table or a class outside 1
    // to 9 keeps the default of 100.
    entry.width = kWidthPercent[os2->usWidthClass - 1];
  }
  entry.monospace = FT_IS_FIXED_WIDTH(face);
  entry.formatRank = FormatRank(FT_Get_Font_Format(face));
  return entry;
}

void ReadFontFile(FT_Library library, const std::string& file, FaceCatalog& catalog) {
  FT_Face face = nullptr;
  // Face index -1 asks FreeType only how many faces the file holds, so that each face of a
  // collection can then be opened in turn.
  if (FT_New_Face(library, file.c_str(), -1, &face) != 0) return;
  const FT_Long count = face->num_faces;
  FT_Done_Face(face);
  for (FT_Long i = 0; i < count; ++i) {
    if (FT_New_Face(library, file.c_str(), i, &face) != 0) continue;
    // Bitmap-only faces are skipped, and a face that fails to open is passed over.
    if (FT_IS_SCALABLE(face)) catalog.push_back(EntryFromFreeType(face, file, static_cast<int>(i)));
    FT_Done_Face(face);
  }
}

bool LooksLikeFontFile(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".otc";
}

// $XDG_DATA_HOME/fonts takes the place of ~/.local/share/fonts when set, and ~/.fonts is added
// whenever HOME is set; unset or empty variables add nothing.
std::vector<std::string> StandardFolders() {
  std::vector<std::string> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (data != nullptr && *data != '\0') {
    folders.push_back(std::string(data) + "/fonts");
  } else if (home != nullptr && *home != '\0') {
    folders.push_back(std::string(home) + "/.local/share/fonts");
  }
  if (home != nullptr && *home != '\0') folders.push_back(std::string(home) + "/.fonts");
  return folders;
}

}  // namespace

FaceCatalog CatalogFromFolders(const std::vector<std::string>& folders) {
  FaceCatalog catalog;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return catalog;
  namespace fs = std::filesystem;
  for (const std::string& folder : folders) {
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                        error);
    // The iterator and each step report errors through error instead of throwing, so a folder that
    // can't be opened is skipped.
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
      if (it->is_regular_file(error) && LooksLikeFontFile(it->path())) {
        ReadFontFile(library, it->path().string(), catalog);
      }
    }
  }
  FT_Done_FreeType(library);
  SortByFile(catalog);
  return catalog;
}

const FaceCatalog& InstalledFaces() {
  static const FaceCatalog catalog = [] {
    FaceCatalog faces = FindSystemFaces();
    // The folder scan runs only when the system finder lists no face at all.
    if (faces.empty()) return CatalogFromFolders(StandardFolders());
    SortByFile(faces);
    return faces;
  }();
  return catalog;
}

}  // namespace gdi
