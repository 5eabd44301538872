#pragma once
// The built-in definition of the national lower-secondary exam: for each
// series and each exam subject, whether the subject is a test of the
// series, its place on the sheet, its national code, its coefficient and
// its flags; and the fixed texts of series and subjects. The built-in exam
// series and their subject links are made from these tables and read
// their texts here, never from a copy.
#include <array>
#include <cstddef>

#include "core/ChaineCourte.h"
#include "core/Types.h"

namespace model::params {

enum class TypeBrevet : core::Byte {
  BrevetSCLV2_LATIN,
  BrevetSCLV2_GREC,
  BrevetSCLV2_LANGUE,
  BrevetSCDPRO_LV2,
  BrevetSCDPRO_LANGUE,
  BrevetSP_LV1,
  BrevetSP_SCP,
  BrevetSPA,
  BrevetST,
  BrevetSTA,
  BrevetSCLV2_SANSOPTION,
  BrevetSCDPRO_SANSOPTION,
  BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
  BrevetSCDPRO_LATIN,
  BrevetSCDPRO_GREC,
  BrevetSPDPRO_LV1,
  BrevetSPDPRO_SCP,
  BrevetSTDPRO,
  BrevetSCLV2_HISTOIRE_DES_ARTS,
  BrevetSCDPRO_HISTOIRE_DES_ARTS,
};
inline constexpr std::size_t kNombreSeriesBrevet = 20;
// The series the definition covers: the history-of-arts series come after.
inline constexpr std::size_t kNombreSeriesBrevetDefinies = 18;

enum class TypeEnumereMetaMatiereBrevet : core::Byte {
  Francais,
  Mathematiques,
  LV1,
  SVT,
  Physique_Chimie,
  EPS,
  Arts_plastiques,
  Education_musicale,
  Technologie,
  LV2,
  Option_facultative_Latin,
  Option_facultative_Grec,
  Option_facultative_LangueRegionale,
  Histoire_Geographie,
  Education_civique,
  Sciences_physiques,
  Prevention_Sante_Environnement,
  Education_artistique,
  Hist_Geo_Ed_civique,
  Economie_familiale_et_sociale,
  Education_socioculturelle,
  Sciences_biologiques,
  Sect_techn_agricoles_tert,
  Decouverte_Professionnelle_6h,
  Decouverte_Professionnelle_3h,
  Vie_Scolaire,
  Socle_B2I,
  Socle_Niveau_A2,
  Socle_Niveau_A2_Langue_Regionale,
  Histoire_Des_Arts,
};
inline constexpr std::size_t kNombreMetaMatieresBrevet = 30;

// One test of a series. Ordre 0: the subject is no test of the series.
struct TypeDonneesEpreuve {
  core::Cardinal Ordre = 0;  // rank on the series' sheet, from 1
  core::TypeChaineCourte3 Code;
  core::Word Coefficient = 0;  // in 1/256: 256 is 1
  bool Facultatif = false;
  bool NonCalculee = false;  // not counted in the computed total
  bool DansSocle = false;    // part of the common-core validation
};

// An array indexed by an enumeration's values.
template <class E, class T, std::size_t N>
struct TTableauParValeur {
  std::array<T, N> Valeurs;
  constexpr const T& operator[](E AValeur) const { return Valeurs[static_cast<std::size_t>(AValeur)]; }
  constexpr T& operator[](E AValeur) { return Valeurs[static_cast<std::size_t>(AValeur)]; }
  static constexpr std::size_t size() { return N; }
};

template <class T>
using TParMetaMatiereBrevet = TTableauParValeur<TypeEnumereMetaMatiereBrevet, T, kNombreMetaMatieresBrevet>;
template <class T>
using TParSerieBrevet = TTableauParValeur<TypeBrevet, T, kNombreSeriesBrevet>;

// By subject (outer), then series.
using TypeTableauEpreuveBrevet = TParMetaMatiereBrevet<TParSerieBrevet<TypeDonneesEpreuve>>;

extern const TParMetaMatiereBrevet<const char16_t*> LibellesCourtsMetaMatiereBrevet;
extern const TParMetaMatiereBrevet<const char16_t*> LibellesMetaMatiereBrevet;
// The common-core pillar code of each subject.
extern const TParMetaMatiereBrevet<const char16_t*> PiliersMetaMatiereBrevet;
extern const TParSerieBrevet<const char16_t*> AbreviationsSerieBrevet;
extern const TParSerieBrevet<const char16_t*> LibellesSerieBrevet;
// As stored in the built-in series: "professionnelle LV1 sans option " keeps
// its trailing blank.
extern const TParSerieBrevet<const char16_t*> LibellesLongsSerieBrevet;
extern const TParSerieBrevet<const char16_t*> LibellesOptionSerieBrevet;
// The exam series' creation origin of each series (0 is a user's series).
extern const TParSerieBrevet<core::Byte> OrigineCreationDeSerieBrevet;

class TUtilitaireDefinitionBrevet {
 public:
  TUtilitaireDefinitionBrevet() = delete;
  // Writes the 18 defined series of every subject; the two history-of-arts
  // series keep what the table held.
  static void InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableauEpreuvesBrevet);
};

}  // namespace model::params
