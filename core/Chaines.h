#pragma once
// String utilities used throughout. Positions are 1-based; a blank is the
// space character.
#include <memory>
#include <string>
#include <vector>

#include "core/Types.h"

namespace core {

class TMethodesChaine {
 public:
  static Integer PositionDernierCaractere(char16_t AChar, StringView AChaine);
  // An empty sub-string gives the length of AChaine + 1.
  static Integer PositionDerniereChaine(StringView ASousChaine, StringView AChaine);
  static Integer PositionDernierBlanc(StringView AChaine);
  // Equal under the locale comparison ignoring case.
  static bool CaracteresIdentiques(char16_t AChar1, char16_t AChar2);
  // ASource padded with blanks up to ATailleMax; a longer source is copied whole.
  static void CopierEtBourrerDeBlancs(StringView ASource, String& ADestination, Integer ATailleMax);
  // Fills the whole array (no terminator) with ASource cut or padded with blanks.
  template <size_t M>
  static void CopierEtBourrerDeBlancs(StringView ASource, char16_t (&ADestination)[M]) {
    for (size_t i = 0; i < M; ++i) ADestination[i] = i < ASource.size() ? ASource[i] : u' ';
  }
  static void EnleverCaracteres(String& AChaine, StringView AIndesires);
  // Each character of AIndesires in turn; text inserted for an earlier one
  // is subject to the later replacements.
  static void RemplacerCaracteres(String& AChaine, StringView AIndesires, StringView ANouvelleChaine);
  // A negative AMaxSplit means no limit; 0 gives an empty array.
  static std::vector<String> Split(StringView AChaine, StringView ASep, Integer AMaxSplit = -1);
  static String Join(StringView ASeparateur, const std::vector<String>& AChaines);
  // Each CR LF pair becomes ARemplacement.
  static void RemplacerRetoursChariot(String& AChaine, StringView ARemplacement);
  static void EnleverCaracteresNonNumerique(String& AChaine);
  static String RemplacerEnPosition(StringView AChaine, StringView APos, StringView AAjout);
  // Spaces and tabulations; each returns how many were removed.
  static Integer CompterEtEnleverLesBlancsAuDebut(String& AChaine);
  static Integer CompterEtEnleverLesBlancsALaFin(String& AChaine);
  static Integer CompterEtEnleverLesBlancsAuDebutEtALaFin(String& AChaine);
  static void Masquer(String& AChaine, char16_t AMasque);
  // Takes the first item of a delimited list and removes it from AListe.
  static String ExtraireChaineDelim(String& AListe, char16_t ADelim);
  static String ExtraireChaineDelim(String& AListe, StringView ADelim);
  static bool EstUnChiffre(char16_t ACar);
  static bool FiltrerCaractere(char16_t ACar, StringView AFiltre);
  // CR LF first when AChaine is not empty.
  static void AjouterNouvelleLigne(String& AChaine, StringView ANouvelleLigne);
};

// Locale comparison ignoring case and accents: -1, 0 or 1.
int ComparerSansCasseNiAccents(StringView A, StringView B);

// Text encodings. The standard ones live for the whole process; others are
// made on demand (a code page) and released with LibererEncodage.
class TEncodageTexte {
 public:
  virtual ~TEncodageTexte() = default;
  virtual std::string VersOctets(StringView AChaine) const = 0;
  virtual String DepuisOctets(std::string_view AOctets) const = 0;
  virtual std::string Preambule() const { return {}; }
  virtual bool EstStandard() const { return true; }

  static std::shared_ptr<const TEncodageTexte> Defaut();  // the ANSI code page (Windows-1252)
  static std::shared_ptr<const TEncodageTexte> ASCII();   // 7-bit, letters lose their accents
  static std::shared_ptr<const TEncodageTexte> UTF8();
  static std::shared_ptr<const TEncodageTexte> Unicode();  // UTF-16 little-endian
  static std::shared_ptr<const TEncodageTexte> BigEndianUnicode();
  // Code page 850 or 1252; any other gives nullptr.
  static std::shared_ptr<const TEncodageTexte> PageCode(Integer APage);
};
using PEncodageTexte = std::shared_ptr<const TEncodageTexte>;

// Drops the reference; a standard encoding stays alive for the others.
void LibererEncodage(PEncodageTexte& AEncodage);
// The encoding named by the byte-order mark at the start of ABuffer, and the
// length of that mark; with no mark, ADefaut (when given) and 0.
Integer DetecterEncodage(std::string_view ABuffer, PEncodageTexte& AEncodage, const PEncodageTexte& ADefaut);
// Round trip through the encoding: what it cannot hold is changed.
String ConvertirParEncodage(StringView AChaine, const TEncodageTexte& AEncodage);
// ASCII form, blanks to "_", and none of ? * , " ~ / \ < > : |
String NomDeFichierValide(StringView AChaine);

}  // namespace core
