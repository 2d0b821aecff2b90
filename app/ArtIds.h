// Ids under which the program's pictures are asked from the art provider (client wxART_OTHER).
#pragma once

// Names the pictures by text: a caller passes one of these constants as the art id, and a provider
// finds the picture by comparing that text. Two constants with equal text would therefore stand
// for one picture, so each text repeats its constant's own name. Using the constants on both sides
// turns a misspelt id into a build error, where a mistyped literal would just match no picture.
// Being inline, they can be included in many sources and still have one definition.
inline constexpr char TESSEL_ART_LOGO[] = "TESSEL_ART_LOGO";
inline constexpr char TESSEL_ART_APP_ICON[] = "TESSEL_ART_APP_ICON";
inline constexpr char TESSEL_ART_ICON_EXIT[] = "TESSEL_ART_ICON_EXIT";
inline constexpr char TESSEL_ART_ICON_PROP[] = "TESSEL_ART_ICON_PROP";
inline constexpr char TESSEL_ART_ICON_NEW[] = "TESSEL_ART_ICON_NEW";
inline constexpr char TESSEL_ART_ICON_BROWSE[] = "TESSEL_ART_ICON_BROWSE";
inline constexpr char TESSEL_ART_ICON_REPORT[] = "TESSEL_ART_ICON_REPORT";
inline constexpr char TESSEL_ART_ICON_UPDATE[] = "TESSEL_ART_ICON_UPDATE";
inline constexpr char TESSEL_ART_ICON_CHARTS[] = "TESSEL_ART_ICON_CHARTS";
inline constexpr char TESSEL_ART_ICON_QUESTION[] = "TESSEL_ART_ICON_QUESTION";
inline constexpr char TESSEL_ART_ICON_IMPORT[] = "TESSEL_ART_ICON_IMPORT";
inline constexpr char TESSEL_ART_ICON_LANGUAGE[] = "TESSEL_ART_ICON_LANGUAGE";
inline constexpr char TESSEL_ART_ICON_USERS[] = "TESSEL_ART_ICON_USERS";
inline constexpr char TESSEL_ART_ICON_REMARKS[] = "TESSEL_ART_ICON_REMARKS";
inline constexpr char TESSEL_ART_ICON_FILTER[] = "TESSEL_ART_ICON_FILTER";
inline constexpr char TESSEL_ART_ICON_SETTINGS[] = "TESSEL_ART_ICON_SETTINGS";
inline constexpr char TESSEL_ART_ICON_SCOPE[] = "TESSEL_ART_ICON_SCOPE";
inline constexpr char TESSEL_ART_ICON_DSLR[] = "TESSEL_ART_ICON_DSLR";  // 39 x 32, wider than the others
inline constexpr char TESSEL_ART_ICON_STAR[] = "TESSEL_ART_ICON_STAR";
// The GLYPH ids are separate from the ICON ids even where the endings agree:
// TESSEL_ART_GLYPH_REMARKS and TESSEL_ART_ICON_REMARKS are different texts, so one can't replace
// the other in a request.
inline constexpr char TESSEL_ART_GLYPH_LCPROPS[] = "TESSEL_ART_GLYPH_LCPROPS";
inline constexpr char TESSEL_ART_GLYPH_FOLDER[] = "TESSEL_ART_GLYPH_FOLDER";
inline constexpr char TESSEL_ART_GLYPH_FILE[] = "TESSEL_ART_GLYPH_FILE";
inline constexpr char TESSEL_ART_GLYPH_BINO[] = "TESSEL_ART_GLYPH_BINO";
inline constexpr char TESSEL_ART_GLYPH_REMARKS[] = "TESSEL_ART_GLYPH_REMARKS";
inline constexpr char TESSEL_ART_GLYPH_USER[] = "TESSEL_ART_GLYPH_USER";
inline constexpr char TESSEL_ART_GLYPH_DELETE[] = "TESSEL_ART_GLYPH_DELETE";
inline constexpr char TESSEL_ART_GLYPH_EDIT[] = "TESSEL_ART_GLYPH_EDIT";
