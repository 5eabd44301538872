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
// - The older layouts of both products are selected by their rules and not
//   read yet (the table is refused, naming the layout).
// - Built-in rows: the six zones (found by origin, else by label, which
//   then takes the origin even when only searching), the three example
//   regimes of an empty table opened from a file, and the exit regime of
//   empty code, kept as the table's empty article (0 when there is none).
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
