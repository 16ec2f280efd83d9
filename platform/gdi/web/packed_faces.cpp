// The font finder of a build without a font service (the web): the font
// files the build packs with the program's data, in one folder.
#include "platform/gdi/font_catalog.h"

namespace gdi {

FaceCatalog FindSystemFaces() {
  return CatalogFromFolders({"/fonts"});
}

}  // namespace gdi
