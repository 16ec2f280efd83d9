// The faces this machine has installed, as the text engine chooses among
// them: one entry per face in a font file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gdi {

struct FaceEntry {
  std::string file;
  int index = 0;  // face within the file (collections, named instances)
  std::vector<std::string> families;
  int weight = 400;     // 100 (thin) to 900 (black), as a LOGFONTW weight
  bool italic = false;  // italic or oblique
  int width = 100;      // percent of normal; condensed faces are narrower
  bool monospace = false;
  int formatRank = 0;  // 0 TrueType, 1 OpenType with outlines in CFF, 2 anything else
};

using FaceCatalog = std::vector<FaceEntry>;

// How a face's outlines are stored, as a FaceEntry ranks it: "TrueType",
// "CFF" or anything else, as FreeType and fontconfig name the formats.
inline int FormatRank(std::string_view format) {
  if (format == "TrueType") return 0;
  if (format == "CFF") return 1;
  return 2;
}

// The outline faces that the system's font service lists, in any order;
// empty when it has nothing to say. gdi does not define it: the font finder
// linked in does (zarvo_gdi_fontconfig on the desktop), so that a build
// without that service brings a finder of its own.
FaceCatalog FindSystemFaces();

// The outline faces found by reading every font file under these folders:
// for a machine whose font finder has nothing to say, or fonts packed in a
// folder of their own.
FaceCatalog CatalogFromFolders(const std::vector<std::string>& folders);

// The system's faces, else those of the usual font folders when it lists
// none, made once per process.
// Entries are in file order, so ties are broken the same way every time.
const FaceCatalog& InstalledFaces();

}  // namespace gdi
