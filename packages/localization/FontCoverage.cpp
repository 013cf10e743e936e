/*
 * Collects the characters that font files map to glyphs. addFont() reads each face into a
 * temporary set and merges it into chars_ only on success, so a failed font leaves the coverage as
 * it was.
 */
#include "packages/localization/FontCoverage.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace wh {

namespace {

// Reads the Unicode map of one face into `chars`; returns the face count of the file, or -1 on failure.
long readFace(FT_Library lib, const std::string& path, long index, std::unordered_set<char32_t>& chars) {
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), index, &face) != 0) return -1;
  const long faces = face->num_faces;
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0) {
    FT_UInt glyph = 0;
    // The end of the map is signalled by glyph 0, not by the character code, since code 0 can
    // itself be mapped.
    for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0; c = FT_Get_Next_Char(face, c, &glyph))
      chars.insert(static_cast<char32_t>(c));
  }
  FT_Done_Face(face);
  return faces;
}

}  // namespace

bool FontCoverage::addFont(const std::filesystem::path& file, std::string& error) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    error = "FreeType could not start";
    return false;
  }
  std::unordered_set<char32_t> found;
  const long faces = readFace(lib, file.string(), 0, found);
  // Face 0 supplies the face count. If it failed, faces is -1 and this loop does not run; a later
  // face that cannot be opened is passed over without failing the font.
  for (long i = 1; i < faces; ++i) readFace(lib, file.string(), i, found);
  FT_Done_FreeType(lib);
  if (faces < 0) {
    error = "cannot read font " + file.string();
    return false;
  }
  if (found.empty()) {
    error = "font " + file.string() + " has no Unicode character map";
    return false;
  }
  chars_.insert(found.begin(), found.end());
  return true;
}

std::vector<std::filesystem::path> FontCoverage::gameFonts() {
  return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
}

}  // namespace wh
