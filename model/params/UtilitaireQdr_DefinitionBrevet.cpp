#include "model/params/UtilitaireQdr_DefinitionBrevet.h"

#include <cstdint>

namespace model::params {

namespace {

using B = TypeBrevet;
using M = TypeEnumereMetaMatiereBrevet;

constexpr std::uint32_t S(B ASerie) { return std::uint32_t{1} << static_cast<unsigned>(ASerie); }

constexpr std::uint32_t kToutes = (std::uint32_t{1} << kNombreSeriesBrevetDefinies) - 1;
constexpr std::uint32_t kSCLV2 = S(B::BrevetSCLV2_LATIN) | S(B::BrevetSCLV2_GREC) | S(B::BrevetSCLV2_LANGUE) |
                                 S(B::BrevetSCLV2_SANSOPTION) | S(B::BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE);
constexpr std::uint32_t kSCDPRO = S(B::BrevetSCDPRO_LV2) | S(B::BrevetSCDPRO_LANGUE) | S(B::BrevetSCDPRO_SANSOPTION) |
                                  S(B::BrevetSCDPRO_LATIN) | S(B::BrevetSCDPRO_GREC);
constexpr std::uint32_t kCollege = kSCLV2 | kSCDPRO;
constexpr std::uint32_t kSansOption = S(B::BrevetSCLV2_SANSOPTION) | S(B::BrevetSCDPRO_SANSOPTION);
constexpr std::uint32_t kSP = S(B::BrevetSP_LV1) | S(B::BrevetSP_SCP);
constexpr std::uint32_t kSPDPRO = S(B::BrevetSPDPRO_LV1) | S(B::BrevetSPDPRO_SCP);
constexpr std::uint32_t kSCP = S(B::BrevetSP_SCP) | S(B::BrevetSPDPRO_SCP);
constexpr std::uint32_t kSPA_STA_STDPRO = S(B::BrevetSPA) | S(B::BrevetSTA) | S(B::BrevetSTDPRO);
constexpr std::uint32_t kST_SPDPRO = S(B::BrevetST) | kSPDPRO;

enum : std::uint8_t { F = 1, NC = 2, DS = 4 };

struct TEpreuve {
  M MetaMatiere;
  std::uint32_t Series;
  core::Cardinal Ordre;
  const char16_t* Code;
  core::Word Coefficient;
  std::uint8_t Drapeaux;
};

// Every test of the defined series; what is not listed is no test.
constexpr TEpreuve kEpreuves[] = {
    {M::Francais, kToutes, 1, u"101", 256, 0},
    {M::Mathematiques, kToutes, 2, u"102", 256, 0},
    {M::LV1, kToutes & ~kSCP, 3, u"103", 256, 0},
    {M::SVT, kCollege, 4, u"104", 256, 0},
    {M::Physique_Chimie, kCollege, 5, u"105", 256, 0},
    {M::EPS, kToutes & ~(kSP | S(B::BrevetSPA) | kSPDPRO), 6, u"106", 256, 0},
    {M::EPS, kSP | S(B::BrevetSPA) | kSPDPRO, 5, u"106", 256, 0},
    {M::Arts_plastiques, kCollege, 7, u"107", 256, 0},
    {M::Education_musicale, kCollege, 8, u"108", 256, 0},
    {M::Technologie, kCollege, 9, u"109", 256, 0},
    {M::Technologie, kSP, 7, u"108", 768, 0},
    {M::Technologie, S(B::BrevetSPA), 7, u"108", 256, 0},
    {M::Technologie, S(B::BrevetST), 8, u"108", 512, 0},
    {M::Technologie, kSPDPRO, 7, u"108", 512, 0},
    {M::Technologie, S(B::BrevetSTDPRO), 8, u"108", 256, 0},
    {M::LV2, kSCLV2, 10, u"110", 256, 0},
    {M::LV2, S(B::BrevetSCDPRO_LV2) | S(B::BrevetSCDPRO_LANGUE), 13, u"113", 256, F},
    {M::Option_facultative_Latin, S(B::BrevetSCLV2_LATIN) | S(B::BrevetSCDPRO_LATIN), 13, u"113", 256, F},
    {M::Option_facultative_Grec, S(B::BrevetSCLV2_GREC) | S(B::BrevetSCDPRO_GREC), 13, u"113", 256, F},
    {M::Option_facultative_LangueRegionale, S(B::BrevetSCLV2_LANGUE), 13, u"113", 256, F},
    {M::Histoire_Geographie, kCollege & ~kSansOption, 14, u"121", 256, NC},
    {M::Histoire_Geographie, kSansOption, 13, u"121", 256, NC},
    {M::Education_civique, kCollege & ~kSansOption, 15, u"122", 256, NC},
    {M::Education_civique, kSansOption, 14, u"122", 256, NC},
    {M::Sciences_physiques, kSCP, 3, u"104", 256, 0},
    {M::Sciences_physiques, S(B::BrevetSPA), 9, u"110", 256, 0},
    {M::Sciences_physiques, S(B::BrevetST) | S(B::BrevetSTA) | S(B::BrevetSTDPRO), 4, u"104", 256, 0},
    {M::Prevention_Sante_Environnement, kSP | kSPDPRO, 4, u"105", 256, 0},
    {M::Education_artistique, kSP | kSPDPRO, 6, u"107", 256, 0},
    {M::Education_artistique, S(B::BrevetST) | S(B::BrevetSTDPRO), 7, u"107", 256, 0},
    {M::Hist_Geo_Ed_civique, kSP, 10, u"121", 256, NC},
    {M::Hist_Geo_Ed_civique, kSPA_STA_STDPRO, 12, u"121", 256, NC},
    {M::Hist_Geo_Ed_civique, kST_SPDPRO, 11, u"121", 256, NC},
    {M::Economie_familiale_et_sociale, S(B::BrevetSPA), 4, u"105", 256, 0},
    {M::Economie_familiale_et_sociale, S(B::BrevetST) | S(B::BrevetSTA) | S(B::BrevetSTDPRO), 5, u"105", 256, 0},
    {M::Education_socioculturelle, S(B::BrevetSPA), 6, u"107", 256, 0},
    {M::Education_socioculturelle, S(B::BrevetSTA), 7, u"107", 256, 0},
    {M::Sciences_biologiques, S(B::BrevetSPA), 8, u"109", 256, 0},
    {M::Sciences_biologiques, S(B::BrevetSTA), 8, u"108", 256, 0},
    {M::Sect_techn_agricoles_tert, S(B::BrevetSTA), 9, u"109", 256, 0},
    {M::Decouverte_Professionnelle_6h, kSCDPRO, 10, u"110", 512, 0},
    {M::Decouverte_Professionnelle_6h, kSPDPRO, 8, u"111", 768, 0},
    {M::Decouverte_Professionnelle_6h, S(B::BrevetSTDPRO), 9, u"110", 512, 0},
    {M::Decouverte_Professionnelle_3h, S(B::BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE), 13, u"113", 256, F},
    {M::Vie_Scolaire, kCollege, 11, u"112", 256, 0},
    {M::Vie_Scolaire, kSP, 8, u"112", 256, 0},
    {M::Vie_Scolaire, kSPA_STA_STDPRO, 10, u"112", 256, 0},
    {M::Vie_Scolaire, kST_SPDPRO, 9, u"112", 256, 0},
    {M::Socle_Niveau_A2_Langue_Regionale, kCollege & ~kSansOption, 16, u"130", 256, NC | DS},
    {M::Socle_Niveau_A2_Langue_Regionale, kSP, 11, u"130", 256, NC | DS},
    {M::Socle_Niveau_A2_Langue_Regionale, kSPA_STA_STDPRO, 13, u"130", 256, NC | DS},
    {M::Socle_Niveau_A2_Langue_Regionale, kST_SPDPRO, 12, u"130", 256, NC | DS},
    {M::Socle_Niveau_A2_Langue_Regionale, kSansOption, 15, u"130", 256, NC | DS},
    {M::Histoire_Des_Arts, kCollege, 12, u"005", 512, 0},
    {M::Histoire_Des_Arts, kSP, 9, u"005", 512, 0},
    {M::Histoire_Des_Arts, kSPA_STA_STDPRO, 11, u"005", 512, 0},
    {M::Histoire_Des_Arts, kST_SPDPRO, 10, u"005", 512, 0},
};

constexpr TParSerieBrevet<core::Byte> OriginesDesSeries() {
  TParSerieBrevet<core::Byte> r{};
  for (std::size_t n = 0; n < kNombreSeriesBrevet; ++n) r.Valeurs[n] = static_cast<core::Byte>(n + 1);
  return r;
}

}  // namespace

const TParMetaMatiereBrevet<const char16_t*> LibellesCourtsMetaMatiereBrevet{{
    u"FRANCAIS",
    u"MATHEMATIQUES",
    u"LV1",
    u"SVT",
    u"PHYSIQUE-CHIMIE",
    u"EPS",
    u"ARTS PLASTIQUES",
    u"EDUCATION MUSICALE",
    u"TECHNOLOGIE",
    u"LV2",
    u"LATIN",
    u"GREC",
    u"LANGUE REGIONALE",
    u"HISTOIRE-GEOGRAPHIE",
    u"EDUCATION CIVIQUE",
    u"SCIENCES PHYSIQUES",
    u"PREVENTION SANTE ENVIRONNEMENT",
    u"EDUCATION ARTISTIQUE",
    u"HIST-GEO-ED.CIVIQUE",
    u"ECONOMIE FAMILIALE ET SOCIALE",
    u"EDUCATION SOCIO-CULTURELLE",
    u"SCIENCES BIOLOGIQUES",
    u"SECT.TECHN.AGRIC.TERT.",
    u"DECOUV. PROFESSION. 6H",
    u"DECOUV. PROFESSION. 3H",
    u"VIE SCOLAIRE",
    u"B2I",
    u"NIVEAU A2 EN LANGUE ETRANGERE",
    u"NIVEAU A2 EN LANGUE REGIONALE",
    u"HISTOIRE DES ARTS",
}};

const TParMetaMatiereBrevet<const char16_t*> LibellesMetaMatiereBrevet{{
    u"FRANCAIS",
    u"MATHEMATIQUES",
    u"PREMIERE LANGUE VIVANTE",
    u"SCIENCES DE LA VIE ET DE LA TERRE",
    u"PHYSIQUE-CHIMIE",
    u"EDUCATION PHYSIQUE ET SPORTIVE",
    u"ARTS PLASTIQUES",
    u"EDUCATION MUSICALE",
    u"TECHNOLOGIE",
    u"DEUXIEME LANGUE VIVANTE",
    u"OPTION FACULTATIVE",
    u"OPTION FACULTATIVE",
    u"OPTION FACULTATIVE",
    u"HISTOIRE-GEOGRAPHIE",
    u"EDUCATION CIVIQUE",
    u"SCIENCES PHYSIQUES",
    u"PREVENTION SANTE ENVIRONNEMENT",
    u"EDUCATION ARTISTIQUE",
    u"HISTOIRE GEOGRAPHIE - EDUCATION CIVIQUE",
    u"ECONOMIE FAMILIALE ET SOCIALE",
    u"EDUCATION SOCIO-CULTURELLE",
    u"SCIENCES BIOLOGIQUES",
    u"SECTEURS TECHNIQUES, AGRICOLES, ACTIV. TERTIAIRES",
    u"DECOUVERTE PROFESSIONNELLE 6H",
    u"OPTION FACULTATIVE",
    u"VIE SCOLAIRE",
    u"B2I",
    u"NIVEAU A2 EN LANGUE",
    u"NIVEAU A2 EN LANGUE REGIONALE",
    u"HISTOIRE DES ARTS",
}};

const TParMetaMatiereBrevet<const char16_t*> PiliersMetaMatiereBrevet{{
    u"LANGFRANC", u"MATH",    u"LVE-A2", u"MATH",    u"MATH",    u"AUTOINI", u"HUMAN",  u"HUMAN",
    u"INFCOM",    u"LVE-A2",  u"AUTOINI", u"AUTOINI", u"AUTOINI", u"HUMAN",   u"CIVIQ",  u"MATH",
    u"CIVIQ",     u"HUMAN",   u"HUMAN",  u"CIVIQ",   u"CIVIQ",   u"MATH",    u"INFCOM", u"AUTOINI",
    u"AUTOINI",   u"CIVIQ",   u"INFCOM", u"LVE-A2",  u"LVE-A2",  u"HUMAN",
}};

const TParSerieBrevet<const char16_t*> AbreviationsSerieBrevet{{
    u"SC-LV2", u"SC-LV2", u"SC-LV2", u"SC DP6", u"SC DP6", u"SP",     u"SP",     u"SPA",    u"ST",     u"STA",
    u"SC-LV2", u"SC DP6", u"SC-LV2", u"SC DP6", u"SC DP6", u"SP DP6", u"SP DP6", u"ST DP6", u"SC-LV2", u"SC DP6",
}};

const TParSerieBrevet<const char16_t*> LibellesSerieBrevet{{
    u"coll\u00E8ge option LV2",
    u"coll\u00E8ge option LV2",
    u"coll\u00E8ge option LV2",
    u"coll\u00E8ge option d\u00E9couverte professionnelle",
    u"coll\u00E8ge option d\u00E9couverte professionnelle",
    u"professionnelle sans option",
    u"professionnelle sans option",
    u"professionnelle, option agricole",
    u"technologique, sans option",
    u"technologique, option agricole",
    u"coll\u00E8ge option LV2",
    u"coll\u00E8ge option d\u00E9couverte professionnelle",
    u"coll\u00E8ge option LV2",
    u"coll\u00E8ge option d\u00E9couverte professionnelle",
    u"coll\u00E8ge option d\u00E9couverte professionnelle",
    u"professionnelle, option d\u00E9couverte professionnelle",
    u"professionnelle, option d\u00E9couverte professionnelle",
    u"technologique, option d\u00E9couverte professionnelle",
    u"coll\u00E8ge option LV2",
    u"coll\u00E8ge option d\u00E9couverte professionnelle",
}};

const TParSerieBrevet<const char16_t*> LibellesLongsSerieBrevet{{
    u"coll\u00E8ge, option LV2, option facultative Latin",
    u"coll\u00E8ge, option LV2, option facultative Grec",
    u"coll\u00E8ge, option LV2, option facultative Langue r\u00E9gionale",
    u"coll\u00E8ge, option d\u00E9couverte professionnelle, option facultative LV2",
    u"coll\u00E8ge, option d\u00E9couverte professionnelle, option facultative Langue r\u00E9gionale",
    u"professionnelle LV1 sans option ",
    u"professionnelle Sciences Physiques sans option",
    u"professionnelle, option agricole",
    u"technologique, sans option",
    u"technologique, option agricole",
    u"coll\u00E8ge, option LV2, sans option facultative",
    u"coll\u00E8ge, option d\u00E9couverte professionnelle, sans option facultative",
    u"coll\u00E8ge, option LV2, option facultative d\u00E9couverte professionnelle",
    u"coll\u00E8ge, option d\u00E9couverte professionnelle, option facultative Latin",
    u"coll\u00E8ge, option d\u00E9couverte professionnelle, option facultative Grec",
    u"professionnelle LV1 option d\u00E9couverte professionnelle",
    u"professionnelle Sciences Physiques option d\u00E9couverte professionnelle",
    u"technologique, option d\u00E9couverte professionnelle",
    u"coll\u00E8ge, option LV2, option facultative Histoire des Arts",
    u"coll\u00E8ge, option d\u00E9couverte professionnelle, option facultative Histoire des Arts",
}};

const TParSerieBrevet<const char16_t*> LibellesOptionSerieBrevet{{
    u"Option facultative Latin",
    u"Option facultative Grec",
    u"Option facultative Langue r\u00E9gionale",
    u"Option facultative LV2",
    u"Option facultative Langue r\u00E9gionale",
    u"Candidat inscrit en LV1",
    u"Candidat inscrit en Sc. Physiques",
    u"",
    u"",
    u"",
    u"Sans option facultative",
    u"Sans option facultative",
    u"Option facultative d\u00E9couverte professionnelle 3h",
    u"Option facultative Latin",
    u"Option facultative Grec",
    u"Candidat inscrit en LV1",
    u"Candidat inscrit en Sc. Physiques",
    u"",
    u"Option facultative Histoire des Arts",
    u"Option facultative Histoire des Arts",
}};

const TParSerieBrevet<core::Byte> OrigineCreationDeSerieBrevet = OriginesDesSeries();

void TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableauEpreuvesBrevet) {
  for (auto& serie : ATableauEpreuvesBrevet.Valeurs)
    for (std::size_t b = 0; b < kNombreSeriesBrevetDefinies; ++b) {
      serie.Valeurs[b] = TypeDonneesEpreuve{};
      serie.Valeurs[b].Coefficient = 256;
    }
  for (const TEpreuve& e : kEpreuves) {
    const core::TypeChaineCourte3 code(e.Code);
    for (std::size_t b = 0; b < kNombreSeriesBrevetDefinies; ++b) {
      if (!(e.Series & (std::uint32_t{1} << b))) continue;
      TypeDonneesEpreuve& d = ATableauEpreuvesBrevet[e.MetaMatiere].Valeurs[b];
      d.Ordre = e.Ordre;
      d.Code = code;
      d.Coefficient = e.Coefficient;
      d.Facultatif = (e.Drapeaux & F) != 0;
      d.NonCalculee = (e.Drapeaux & NC) != 0;
      d.DansSocle = (e.Drapeaux & DS) != 0;
    }
  }
}

}  // namespace model::params
