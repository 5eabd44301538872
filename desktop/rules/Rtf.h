#pragma once
// Rich text in RTF, read and written by our own module: paragraphs with
// their alignment, runs with bold, italic, underline, strike-out, a font
// and a colour from the document's tables and a size; \par, \line, \tab,
// \u and \'hh (Windows-1252). Groups of destinations we do not show
// (\* groups, stylesheets, pictures, document information...) are skipped.
// Bad input (no "{\rtf", unbalanced braces, text after the end, a broken
// escape) is refused with ELectureRtf.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"

namespace desktop::rules {

class ELectureRtf : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TAlignementRtf : uint8_t { Gauche, Centre, Droite, Justifie };

struct TStyleRtf {
  bool Gras = false, Italique = false, Souligne = false, Barre = false;
  int32_t Police = 0;       // index in the font table
  int32_t DemiPoints = 24;  // \fs: size in half points
  int32_t Couleur = 0;      // index in the colour table, 0: automatic
  friend bool operator==(const TStyleRtf&, const TStyleRtf&) = default;
};

// A run of text of one style; '\n' is a line break inside the paragraph
// (\line), '\t' a tab.
struct TSegmentRtf {
  core::String Texte;
  TStyleRtf Style;
  friend bool operator==(const TSegmentRtf&, const TSegmentRtf&) = default;
};

struct TParagrapheRtf {
  TAlignementRtf Alignement = TAlignementRtf::Gauche;
  std::vector<TSegmentRtf> Segments;
  friend bool operator==(const TParagrapheRtf&, const TParagrapheRtf&) = default;
};

struct TCouleurRtf {
  uint8_t Rouge = 0, Vert = 0, Bleu = 0;
  bool Auto = false;  // the empty first entry
  friend bool operator==(const TCouleurRtf&, const TCouleurRtf&) = default;
};

struct TDocumentRtf {
  std::vector<core::String> Polices;
  std::vector<TCouleurRtf> Couleurs;
  std::vector<TParagrapheRtf> Paragraphes;
  friend bool operator==(const TDocumentRtf&, const TDocumentRtf&) = default;
};

TDocumentRtf LireRtf(std::string_view AOctets);
std::string EcrireRtf(const TDocumentRtf& ADocument);

}  // namespace desktop::rules
