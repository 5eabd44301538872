#pragma once
// School-life reference lists: CONTROLEDEMIPENSION, ZONE, MOTIFDESORTIE,
// PROVENANCE, REGIMEELEVE, REGIMESORTIE and STATUTELEVE. None refers to
// another table.
//
// - Packed raw layouts, copied field for field (the short strings byte for
//   byte), except REGIMEELEVE, whose texts are strings and which travels
//   field by field.
// - A zone that comes with a deletion command is neither read nor written:
//   the row stays as it is and the stored record as the serializer cleared it.
// - The older layouts of both products are read only, fillers skipped,
//   ANSI texts converted and cut to the row's capacities. An old zone
//   (nothing read under a deletion) takes the origin its whole label names,
//   case ignored, blanks kept; an old regime's meals and boarding come from
//   its label where the layout has no flag of its own (see
//   TNetRegimeEleveVLQAvant10_0_0 and the timetabling layouts).
// - Built-in rows: the six zones (found by origin, else by label, which
//   then takes the origin even when only searching), the three example
//   regimes of an empty table opened from a file, and the exit regime of
//   empty code, kept as the table's empty article (0 when there is none).
#include <functional>

#include "formats/shared/NetTableQdr_Civilite.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_ControleDemiPension.h"
#include "model/shared/TableQdr_MotifDeSortie.h"
#include "model/shared/TableQdr_Provenance.h"
#include "model/shared/TableQdr_RegimeEleve.h"
#include "model/shared/TableQdr_RegimeSortie.h"
#include "model/shared/TableQdr_StatutEleve.h"
#include "model/shared/TableQdr_Zone.h"

namespace formats::shared {

using model::shared::TypeControleDemiPension;
using model::shared::TypeMotifDeSortie;
using model::shared::TypeProvenance;
using model::shared::TypeRegimeEleve;
using model::shared::TypeRegimeSortie;
using model::shared::TypeStatutEleve;
using model::shared::TypeZone;
using model::shared::TXiControleDemiPension;
using model::shared::TXiMotifDeSortie;
using model::shared::TXiProvenance;
using model::shared::TXiRegimeEleve;
using model::shared::TXiRegimeSortie;
using model::shared::TXiStatutEleve;
using model::shared::TXiZone;

#pragma pack(push, 1)
struct TypeNetControleDemiPension {
  static constexpr Integer kTailleBrute = 70;
  Cardinal Ident = 0;
  core::TDateTime Date = 0;
  core::TDateTime Heure = 0;
  bool Verrouille[2] = {};
  Cardinal NombreInscrits[2] = {};
  Cardinal NombreAbsentsPrevus[2] = {};
  Cardinal NombreRepasAPreparer[2] = {};
  Cardinal NombreRepasAPreparerSup[2] = {};
  Cardinal NombreRepasServis[2] = {};
  Cardinal NombreRepasServisSup[2] = {};
};
struct TypeNetZone {
  static constexpr Integer kTailleBrute = 47;
  Cardinal Ident = 0;
  model::shared::TypeOrigineCreationZone OrigineCreation{};
  TChaineCourteStockee<20> Libelle;
};
// The reasons for leaving, the provenances and the statuses: labels of 40
// and 10 and a national code.
struct TypeNetMotifDeSortie : TypeNetListeSconet<2, 114> {};
struct TypeNetProvenance : TypeNetListeSconet<1, 112> {};
struct TypeNetStatutEleve : TypeNetListeSconet<2, 114> {};
struct TypeNetRegimeSortie {
  static constexpr Integer kTailleBrute = 524;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<3> Code;
  core::_TYPE_CHAINE_COURTE<255> Description;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetControleDemiPension);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPension, Date, 4);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPension, Heure, 12);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPension, Verrouille, 20);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPension, NombreInscrits, 22);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPension, NombreAbsentsPrevus, 30);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPension, NombreRepasAPreparer, 38);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPension, NombreRepasAPreparerSup, 46);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPension, NombreRepasServis, 54);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPension, NombreRepasServisSup, 62);
QUORVEL_DECRIRE_RECORD(TypeNetControleDemiPension, Ident, Date, Heure, Verrouille, NombreInscrits,
                       NombreAbsentsPrevus, NombreRepasAPreparer, NombreRepasAPreparerSup, NombreRepasServis,
                       NombreRepasServisSup)
QUORVEL_TAILLE_BRUTE(TypeNetZone);
QUORVEL_CHAMP_BRUT(TypeNetZone, OrigineCreation, 4);
QUORVEL_CHAMP_BRUT(TypeNetZone, Libelle, 5);
QUORVEL_DECRIRE_RECORD(TypeNetZone, Ident, OrigineCreation, Libelle)
QUORVEL_TAILLE_BRUTE(TypeNetMotifDeSortie);
QUORVEL_CHAMP_BRUT(TypeNetMotifDeSortie, LibelleLong, 4);
QUORVEL_CHAMP_BRUT(TypeNetMotifDeSortie, LibelleCourt, 86);
QUORVEL_CHAMP_BRUT(TypeNetMotifDeSortie, CodeSconet, 108);
QUORVEL_DECRIRE_RECORD(TypeNetMotifDeSortie, Ident, LibelleLong, LibelleCourt, CodeSconet)
QUORVEL_TAILLE_BRUTE(TypeNetProvenance);
QUORVEL_CHAMP_BRUT(TypeNetProvenance, CodeSconet, 108);
QUORVEL_DECRIRE_RECORD(TypeNetProvenance, Ident, LibelleLong, LibelleCourt, CodeSconet)
QUORVEL_TAILLE_BRUTE(TypeNetStatutEleve);
QUORVEL_DECRIRE_RECORD(TypeNetStatutEleve, Ident, LibelleLong, LibelleCourt, CodeSconet)
QUORVEL_TAILLE_BRUTE(TypeNetRegimeSortie);
QUORVEL_CHAMP_BRUT(TypeNetRegimeSortie, Code, 4);
QUORVEL_CHAMP_BRUT(TypeNetRegimeSortie, Description, 12);
QUORVEL_DECRIRE_RECORD(TypeNetRegimeSortie, Ident, Code, Description)
static_assert(TypeNetMotifDeSortie::kTailleBrute == 114 && TypeNetProvenance::kTailleBrute == 112);

struct TypeNetRegimeEleve {
  static constexpr Integer kTailleDeclaree = 18;
  Cardinal Ident = 0;
  String LibelleCourt;
  String LibelleLong;
  model::shared::TypeRepasEleve GenreRegime;
  bool Internat = false;
  String CodeSconet;
};
QUORVEL_DECRIRE_RECORD(TypeNetRegimeEleve, Ident, LibelleCourt, LibelleLong, GenreRegime, Internat, CodeSconet)
#define QUORVEL_M(c) &TypeNetRegimeEleve::c
QUORVEL_TAILLE_DECLAREE(TypeNetRegimeEleve, 18, QUORVEL_M(Ident), QUORVEL_M(LibelleCourt), QUORVEL_M(LibelleLong),
                        QUORVEL_M(GenreRegime), QUORVEL_M(Internat), QUORVEL_M(CodeSconet));
#undef QUORVEL_M

class TNetControleDemiPension : public TNetXiQdrType<TypeControleDemiPension, TypeNetControleDemiPension> {
  QUORVEL_CLASSE(TNetControleDemiPension, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetControleDemiPension& ANet, TypeControleDemiPension& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeControleDemiPension& AXi, TypeNetControleDemiPension& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

class TNetZone : public TNetListeAvecOrigineQdr<TypeZone, TypeNetZone> {
  QUORVEL_CLASSE(TNetZone, TNetXiQdr)

 public:
  using TNetListeAvecOrigineQdr::TNetListeAvecOrigineQdr;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetZone& ANet, TypeZone& AXi, TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeZone& AXi, TypeNetZone& ANet, TypeNetCommande ACommande,
                                                      Cardinal ANumero) override;
};

class TNetMotifDeSortie : public TNetListeSconetQdr<TypeMotifDeSortie, TypeNetMotifDeSortie> {
  QUORVEL_CLASSE(TNetMotifDeSortie, TNetXiQdr)

 public:
  using TNetListeSconetQdr::TNetListeSconetQdr;
};
class TNetProvenance : public TNetListeSconetQdr<TypeProvenance, TypeNetProvenance> {
  QUORVEL_CLASSE(TNetProvenance, TNetXiQdr)

 public:
  using TNetListeSconetQdr::TNetListeSconetQdr;
};
class TNetStatutEleve : public TNetListeSconetQdr<TypeStatutEleve, TypeNetStatutEleve> {
  QUORVEL_CLASSE(TNetStatutEleve, TNetXiQdr)

 public:
  using TNetListeSconetQdr::TNetListeSconetQdr;
};

class TNetRegimeEleve : public TNetXiQdrType<TypeRegimeEleve, TypeNetRegimeEleve> {
  QUORVEL_CLASSE(TNetRegimeEleve, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetRegimeEleve& ANet, TypeRegimeEleve& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeRegimeEleve& AXi, TypeNetRegimeEleve& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

class TNetRegimeSortie : public TNetXiQdrType<TypeRegimeSortie, TypeNetRegimeSortie> {
  QUORVEL_CLASSE(TNetRegimeSortie, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetRegimeSortie& ANet, TypeRegimeSortie& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeRegimeSortie& AXi, TypeNetRegimeSortie& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

// ---- older layouts (read only) ----

#pragma pack(push, 1)
struct TypeNetControleDemiPensionVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 80;
  Cardinal Ident = 0;
  core::Byte Bourrage1[4] = {};
  core::TDateTime Date = 0;
  core::TDateTime Heure = 0;
  bool Verrouille[2] = {};
  core::Byte Bourrage2[2] = {};
  Cardinal NombreInscrits[2] = {};
  Cardinal NombreAbsentsPrevus[2] = {};
  Cardinal NombreRepasAPreparer[2] = {};
  Cardinal NombreRepasAPreparerSup[2] = {};
  Cardinal NombreRepasServis[2] = {};
  Cardinal NombreRepasServisSup[2] = {};
  core::Byte Bourrage3[4] = {};
};
struct TypeNetZoneVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 28;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<24> Libelle;
};
struct TypeNetZoneBrisquetVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 32;
  Cardinal Ident = 0;
  Cardinal Ordre = 0;  // not carried
  TypeChaineAnsiAncienne<24> Libelle;
};
struct TypeNetZoneVLQAvant12_0_0 {
  static constexpr Integer kTailleBrute = 46;
  Cardinal Ident = 0;
  core::TypeChaineCourte20 Libelle;
};
// The 60-byte lists of ANSI texts (the timetabling product's code is its
// CodeGEP).
struct TypeNetMotifDeSortieVLQAvant11_0_0 : TypeNetListeSconetAncienne {};
struct TypeNetMotifSortieZKTAvant1500 : TypeNetListeSconetAncienne {};
struct TypeNetProvenanceAvantMarvix : TypeNetListeSconetAncienne {};
struct TypeNetStatutEleveVLQAvantMarvix : TypeNetListeSconetAncienne {};
// GenreRegime: the set's byte, bit 0 lunch, bit 1 dinner.
struct TypeNetRegimeEleveVLQAvant10_0_0 {
  static constexpr Integer kTailleBrute = 44;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<36> LibelleLong;
  core::Byte GenreRegime = 0;
  bool Internat = false;  // ignored: the label says it
  core::Byte Bourrage[2] = {};
};
struct TypeNetRegimeEleveVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 60;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<51> LibelleLong;
  core::Byte GenreRegime = 0;
  bool Internat = false;
  TypeChaineAnsiAncienne<3> CodeSconet;
};
struct TypeNetRegimeEleveVLQAvant12_0_0 {
  static constexpr Integer kTailleBrute = 114;
  Cardinal Ident = 0;
  core::TypeChaineCourte50 LibelleLong;
  core::Byte GenreRegime = 0;
  bool Internat = false;
  core::TypeChaineCourte2 CodeSconet;
};
struct TypeNetRegimeZKTAvant1500 : TypeNetListeSconetAncienne {};
struct TypeNetRegimeZKTAvant1600 : TypeNetListeSconet<2, 114> {};
struct TypeNetRegimeSortieZKTAvant1500 {
  static constexpr Integer kTailleBrute = 264;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<4> Code;
  TypeChaineAnsiAncienne<256> Description;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetControleDemiPensionVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPensionVLQAvant11_0_0, Date, 8);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPensionVLQAvant11_0_0, Heure, 16);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPensionVLQAvant11_0_0, Verrouille, 24);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPensionVLQAvant11_0_0, NombreInscrits, 28);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPensionVLQAvant11_0_0, NombreAbsentsPrevus, 36);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPensionVLQAvant11_0_0, NombreRepasAPreparer, 44);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPensionVLQAvant11_0_0, NombreRepasAPreparerSup, 52);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPensionVLQAvant11_0_0, NombreRepasServis, 60);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPensionVLQAvant11_0_0, NombreRepasServisSup, 68);
QUORVEL_CHAMP_BRUT(TypeNetControleDemiPensionVLQAvant11_0_0, Bourrage3, 76);
QUORVEL_DECRIRE_RECORD(TypeNetControleDemiPensionVLQAvant11_0_0, Ident, Bourrage1, Date, Heure, Verrouille,
                       Bourrage2, NombreInscrits, NombreAbsentsPrevus, NombreRepasAPreparer,
                       NombreRepasAPreparerSup, NombreRepasServis, NombreRepasServisSup, Bourrage3)
QUORVEL_TAILLE_BRUTE(TypeNetZoneVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetZoneVLQAvant11_0_0, Libelle, 4);
QUORVEL_DECRIRE_RECORD(TypeNetZoneVLQAvant11_0_0, Ident, Libelle)
QUORVEL_TAILLE_BRUTE(TypeNetZoneBrisquetVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetZoneBrisquetVLQAvant11_0_0, Libelle, 8);
QUORVEL_DECRIRE_RECORD(TypeNetZoneBrisquetVLQAvant11_0_0, Ident, Ordre, Libelle)
QUORVEL_TAILLE_BRUTE(TypeNetZoneVLQAvant12_0_0);
QUORVEL_CHAMP_BRUT(TypeNetZoneVLQAvant12_0_0, Libelle, 4);
QUORVEL_DECRIRE_RECORD(TypeNetZoneVLQAvant12_0_0, Ident, Libelle)
#define QUORVEL_LISTE_SCONET_(T) QUORVEL_DECRIRE_RECORD(T, Ident, LibelleLong, LibelleCourt, CodeSconet)
QUORVEL_LISTE_SCONET_(TypeNetMotifDeSortieVLQAvant11_0_0)
QUORVEL_LISTE_SCONET_(TypeNetMotifSortieZKTAvant1500)
QUORVEL_LISTE_SCONET_(TypeNetProvenanceAvantMarvix)
QUORVEL_LISTE_SCONET_(TypeNetStatutEleveVLQAvantMarvix)
QUORVEL_LISTE_SCONET_(TypeNetRegimeZKTAvant1500)
QUORVEL_LISTE_SCONET_(TypeNetRegimeZKTAvant1600)
#undef QUORVEL_LISTE_SCONET_
QUORVEL_TAILLE_BRUTE(TypeNetRegimeEleveVLQAvant10_0_0);
QUORVEL_CHAMP_BRUT(TypeNetRegimeEleveVLQAvant10_0_0, GenreRegime, 40);
QUORVEL_CHAMP_BRUT(TypeNetRegimeEleveVLQAvant10_0_0, Internat, 41);
QUORVEL_DECRIRE_RECORD(TypeNetRegimeEleveVLQAvant10_0_0, Ident, LibelleLong, GenreRegime, Internat, Bourrage)
QUORVEL_TAILLE_BRUTE(TypeNetRegimeEleveVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetRegimeEleveVLQAvant11_0_0, GenreRegime, 55);
QUORVEL_CHAMP_BRUT(TypeNetRegimeEleveVLQAvant11_0_0, Internat, 56);
QUORVEL_CHAMP_BRUT(TypeNetRegimeEleveVLQAvant11_0_0, CodeSconet, 57);
QUORVEL_DECRIRE_RECORD(TypeNetRegimeEleveVLQAvant11_0_0, Ident, LibelleLong, GenreRegime, Internat, CodeSconet)
QUORVEL_TAILLE_BRUTE(TypeNetRegimeEleveVLQAvant12_0_0);
QUORVEL_CHAMP_BRUT(TypeNetRegimeEleveVLQAvant12_0_0, GenreRegime, 106);
QUORVEL_CHAMP_BRUT(TypeNetRegimeEleveVLQAvant12_0_0, Internat, 107);
QUORVEL_CHAMP_BRUT(TypeNetRegimeEleveVLQAvant12_0_0, CodeSconet, 108);
QUORVEL_DECRIRE_RECORD(TypeNetRegimeEleveVLQAvant12_0_0, Ident, LibelleLong, GenreRegime, Internat, CodeSconet)
QUORVEL_TAILLE_BRUTE(TypeNetRegimeSortieZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetRegimeSortieZKTAvant1500, Description, 8);
QUORVEL_DECRIRE_RECORD(TypeNetRegimeSortieZKTAvant1500, Ident, Code, Description)

QUORVEL_NET_QDR_LECTURE(TNetControleDemiPensionVLQAvant11_0_0, TypeControleDemiPension,
                        TypeNetControleDemiPensionVLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetZoneVLQAvant11_0_0, TypeZone, TypeNetZoneVLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetZoneBrisquetVLQAvant11_0_0, TypeZone, TypeNetZoneBrisquetVLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetZoneVLQAvant12_0_0, TypeZone, TypeNetZoneVLQAvant12_0_0)
#define QUORVEL_SCOLAIRE_ANCIENNE_(Classe, Row, Stored)           \
  class Classe : public TNetListeSconetAncienneQdr<Row, Stored> { \
    QUORVEL_CLASSE(Classe, TNetXiQdr)                             \
                                                                  \
   public:                                                        \
    using TNetListeSconetAncienneQdr::TNetListeSconetAncienneQdr; \
  };
QUORVEL_SCOLAIRE_ANCIENNE_(TNetMotifDeSortieVLQAvant11_0_0, TypeMotifDeSortie, TypeNetMotifDeSortieVLQAvant11_0_0)
QUORVEL_SCOLAIRE_ANCIENNE_(TNetMotifSortieZKTAvant1500, TypeMotifDeSortie, TypeNetMotifSortieZKTAvant1500)
QUORVEL_SCOLAIRE_ANCIENNE_(TNetProvenanceAvantMarvix, TypeProvenance, TypeNetProvenanceAvantMarvix)
QUORVEL_SCOLAIRE_ANCIENNE_(TNetStatutEleveAvantMarvix, TypeStatutEleve, TypeNetStatutEleveVLQAvantMarvix)
#undef QUORVEL_SCOLAIRE_ANCIENNE_
// Before 10.0.0.0 boarding is the label being exactly the translation of
// "VlqRegimeEleveInterne", whatever the stored flag (never for a key
// without translation).
QUORVEL_NET_QDR_LECTURE(TNetRegimeEleveVLQAvant10_0_0, TypeRegimeEleve, TypeNetRegimeEleveVLQAvant10_0_0)
QUORVEL_NET_QDR_LECTURE(TNetRegimeEleveVLQAvant11_0_0, TypeRegimeEleve, TypeNetRegimeEleveVLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetRegimeEleveVLQAvant12_0_0, TypeRegimeEleve, TypeNetRegimeEleveVLQAvant12_0_0)
// The timetabling regimes: "INTERNE" (case ignored) lunch, dinner and
// boarding, "DEMI-PENSIONNAIRE" lunch, any other label neither.
QUORVEL_NET_QDR_LECTURE(TNetRegimeZKTAvant1500, TypeRegimeEleve, TypeNetRegimeZKTAvant1500)
QUORVEL_NET_QDR_LECTURE(TNetRegimeZKTAvant1600, TypeRegimeEleve, TypeNetRegimeZKTAvant1600)
QUORVEL_NET_QDR_LECTURE(TNetRegimeSortieZKTAvant1500, TypeRegimeSortie, TypeNetRegimeSortieZKTAvant1500)

// The translations old regimes are compared with; a test may put its own.
class TContexteRegimesAnciens {
 public:
  static TContexteRegimesAnciens& Courant();
  // The dictionary's text of a key, or Traduction's when given.
  String Texte(const String& ACle) const;
  std::function<String(const String&)> Traduction;
  void Reinitialiser() { Traduction = nullptr; }
};

// The origin an old zone's whole label names, case ignored, blanks kept.
model::shared::TypeOrigineCreationZone OrigineCreationZoneDuLibelle(const String& ALibelle);

// ---- built-in rows ----

class TGestionnaireArticlesInitiauxZone : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

class TGestionnaireArticlesInitiauxRegimeEleve : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesExemples(Integer ANombreArticlesInitiaux) override;
};

class TGestionnaireArticlesInitiauxRegimeSortie : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticleVide(bool AChercherSeulement) override;
};

// The zones' rules; the first applies to a single-teacher-edition base only.
const std::vector<TRegleFormatQdr>& ReglesFormatZone(bool ABaseBrisquet);
const std::vector<TRegleFormatQdr>& ReglesFormatControleDemiPension();
const std::vector<TRegleFormatQdr>& ReglesFormatMotifDeSortie();
const std::vector<TRegleFormatQdr>& ReglesFormatProvenance();
const std::vector<TRegleFormatQdr>& ReglesFormatRegimeEleve();
const std::vector<TRegleFormatQdr>& ReglesFormatRegimeSortie();
const std::vector<TRegleFormatQdr>& ReglesFormatStatutEleve();

objectdb::TNetXi* InstancierControleDemiPension(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierZone(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierMotifDeSortie(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierProvenance(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierRegimeEleve(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierRegimeSortie(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierStatutEleve(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
