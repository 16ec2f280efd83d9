// The font finder of the desktop: the faces that fontconfig lists.
#include <fontconfig/fontconfig.h>

#include <string>

#include "platform/gdi/font_catalog.h"

namespace gdi {
namespace {

// Only the system's font folders and its caches: no user configuration, no
// substitution rules, no rescanning while the program runs.
constexpr char kConfig[] = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>
)";

// An absent property gives an empty string; a found one is copied out of the pattern, which owns
// it.
std::string PatternString(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(value);
}

int PatternInt(FcPattern* pattern, const char* object, int fallback) {
  int value = 0;
  return FcPatternGetInteger(pattern, object, 0, &value) == FcResultMatch ? value : fallback;
}

FaceEntry EntryFromPattern(FcPattern* pattern) {
  FaceEntry entry;
  entry.file = PatternString(pattern, FC_FILE);
  entry.index = PatternInt(pattern, FC_INDEX, 0);
  FcChar8* family = nullptr;
  // Every family name the pattern holds is kept, in the order fontconfig lists them.
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    entry.families.emplace_back(reinterpret_cast<const char*>(family));
  }
  double weight = FC_WEIGHT_REGULAR;
  FcPatternGetDouble(pattern, FC_WEIGHT, 0, &weight);
  // fontconfig's own weight scale is turned into the 100 to 900 scale of FaceEntry and rounded to
  // the nearest integer.
  entry.weight = static_cast<int>(FcWeightToOpenTypeDouble(weight) + 0.5);
  entry.italic = PatternInt(pattern, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
  // fontconfig widths already count in percent, with FC_WIDTH_NORMAL at 100.
  entry.width = PatternInt(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
  // FC_MONO and FC_CHARCELL count as monospace, while dual-width faces stay proportional.
  entry.monospace = PatternInt(pattern, FC_SPACING, FC_PROPORTIONAL) >= FC_MONO;
  entry.formatRank = FormatRank(PatternString(pattern, FC_FONTFORMAT));
  return entry;
}

// Asks only for scalable outline faces and only for the properties that EntryFromPattern reads;
// the caller destroys the returned set.
FcFontSet* ListOutlineFaces(FcConfig* config) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_WEIGHT, FC_SLANT,
                                          FC_WIDTH, FC_SPACING, FC_FONTFORMAT, nullptr);
  FcFontSet* set = FcFontList(config, pattern, objects);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return set;
}

}  // namespace

FaceCatalog FindSystemFaces() {
  FaceCatalog catalog;
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return catalog;
  // The faces come from kConfig alone, built into a private configuration rather than the user's
  // default one.
  if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kConfig), FcFalse) &&
      FcConfigBuildFonts(config)) {
    FcConfigSetRescanInterval(config, 0);
    if (FcFontSet* set = ListOutlineFaces(config)) {
      for (int i = 0; i < set->nfont; ++i) {
        FaceEntry entry = EntryFromPattern(set->fonts[i]);
        // An entry without a file is dropped, since no face could be opened from it.
        if (!entry.file.empty()) catalog.push_back(std::move(entry));
      }
      FcFontSetDestroy(set);
    }
  }
  FcConfigDestroy(config);
  // fontconfig keeps caches of its own until told to let go.
  FcFini();
  return catalog;
}

}  // namespace gdi
