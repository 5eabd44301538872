#pragma once
// Establishments, disciplines and contracts: CONTRAT, DISCIPLINE,
// GENREETABLISSEMENT, ETABLISSEMENT and ETABLISSEMENTBASE.
//
// - CONTRAT, DISCIPLINE and GENREETABLISSEMENT have packed raw layouts; their
//   older layouts hold ANSI texts (cut to the row's capacities) and no
//   origin: an old kind of establishment takes the one its label names.
// - ETABLISSEMENT and ETABLISSEMENTBASE hold strings and travel field by
//   field, always: only the timetabling product (from 16.0.0.0) and this
//   product (from 12.0.0.0) have them; any other product registers neither.
// - Enumerations stored in a Cardinal (Statut, Rang, OrigineConstruction)
//   are read from its low byte and written back as a Cardinal.
// - Built-in rows: the empty contract, the empty kind of establishment and
//   the college and lycée kinds (their origin forced on a row found by its
//   label, also when only searching), and, in a base opened from a file
//   whose establishments-of-the-base table is empty, the principal one.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_Contrat.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_EtablissementBase.h"

namespace formats::shared {

using model::shared::TypeContrat;
using model::shared::TypeDiscipline;
using model::shared::TypeEtablissement;
using model::shared::TypeEtablissementBase;
using model::shared::TypeGenreEtablissement;
using model::shared::TXiContrat;
using model::shared::TXiDiscipline;
using model::shared::TXiEtablissement;
using model::shared::TXiEtablissementBase;
using model::shared::TXiGenreEtablissement;

#pragma pack(push, 1)
struct TypeNetContrat {
  static constexpr Integer kTailleBrute = 118;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<1> Code;
  core::_TYPE_CHAINE_COURTE<2> CodeGestion;
  core::_TYPE_CHAINE_COURTE<10> LabelCourt;
  core::_TYPE_CHAINE_COURTE<40> LabelLong;
};
struct TypeNetDiscipline {
  static constexpr Integer kTailleBrute = 58;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<8> Nom;
  Cardinal IdentDisciplineGEP = 0;
  core::_TYPE_CHAINE_COURTE<15> Libelle;
};
struct TypeNetGenreEtablissement {
  static constexpr Integer kTailleBrute = 57;
  Cardinal Ident = 0;
  model::shared::TypeOrigineCreationGenreEtablissement OrigineCreation{};
  TChaineCourteStockee<25> Libelle;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetContrat);
QUORVEL_CHAMP_BRUT(TypeNetContrat, Code, 4);
QUORVEL_CHAMP_BRUT(TypeNetContrat, CodeGestion, 8);
QUORVEL_CHAMP_BRUT(TypeNetContrat, LabelCourt, 14);
QUORVEL_CHAMP_BRUT(TypeNetContrat, LabelLong, 36);
QUORVEL_DECRIRE_RECORD(TypeNetContrat, Ident, Code, CodeGestion, LabelCourt, LabelLong)
QUORVEL_TAILLE_BRUTE(TypeNetDiscipline);
QUORVEL_CHAMP_BRUT(TypeNetDiscipline, Nom, 4);
QUORVEL_CHAMP_BRUT(TypeNetDiscipline, IdentDisciplineGEP, 22);
QUORVEL_CHAMP_BRUT(TypeNetDiscipline, Libelle, 26);
QUORVEL_DECRIRE_RECORD(TypeNetDiscipline, Ident, Nom, IdentDisciplineGEP, Libelle)
QUORVEL_TAILLE_BRUTE(TypeNetGenreEtablissement);
QUORVEL_CHAMP_BRUT(TypeNetGenreEtablissement, OrigineCreation, 4);
QUORVEL_CHAMP_BRUT(TypeNetGenreEtablissement, Libelle, 5);
QUORVEL_DECRIRE_RECORD(TypeNetGenreEtablissement, Ident, OrigineCreation, Libelle)

struct TypeNetEtablissement {
  static constexpr Integer kTailleDeclaree = 41;
  Cardinal Ident = 0;
  String Nom;
  String Abreviation;
  String Sigle;
  Cardinal IdentCoordonnees = 0;
  Cardinal IdentGenreEtablissement = 0;
  model::shared::TypeUtilisationsEtablissement Utilisation;
  String NumeroRNE;
  String Academie;
  Cardinal IdentZone = 0;
  Cardinal Statut = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNetEtablissement, Ident, Nom, Abreviation, Sigle, IdentCoordonnees,
                       IdentGenreEtablissement, Utilisation, NumeroRNE, Academie, IdentZone, Statut)

struct TypeNetEtablissementBase {
  static constexpr Integer kTailleDeclaree = 41;
  Cardinal Ident = 0;
  Cardinal Rang = 0;
  bool Sensible = false;
  core::TDateTime DateFichiersSconet = 0;
  String NumeroRNESconet;
  Integer AnneeScolaireSconet = 0;
  Cardinal OrigineConstruction = 0;
  String CheminExportationVelmare;
  String NumeroHebergement;
  Cardinal IdentEtablissement = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNetEtablissementBase, Ident, Rang, Sensible, DateFichiersSconet, NumeroRNESconet,
                       AnneeScolaireSconet, OrigineConstruction, CheminExportationVelmare, NumeroHebergement,
                       IdentEtablissement)

#define QUORVEL_M(c) &TypeNetEtablissement::c
QUORVEL_TAILLE_DECLAREE(TypeNetEtablissement, 41, QUORVEL_M(Ident), QUORVEL_M(Nom), QUORVEL_M(Abreviation),
                        QUORVEL_M(Sigle), QUORVEL_M(IdentCoordonnees), QUORVEL_M(IdentGenreEtablissement),
                        QUORVEL_M(Utilisation), QUORVEL_M(NumeroRNE), QUORVEL_M(Academie), QUORVEL_M(IdentZone),
                        QUORVEL_M(Statut));
#undef QUORVEL_M
#define QUORVEL_M(c) &TypeNetEtablissementBase::c
QUORVEL_TAILLE_DECLAREE(TypeNetEtablissementBase, 41, QUORVEL_M(Ident), QUORVEL_M(Rang), QUORVEL_M(Sensible),
                        QUORVEL_M(DateFichiersSconet), QUORVEL_M(NumeroRNESconet), QUORVEL_M(AnneeScolaireSconet),
                        QUORVEL_M(OrigineConstruction), QUORVEL_M(CheminExportationVelmare),
                        QUORVEL_M(NumeroHebergement), QUORVEL_M(IdentEtablissement));
#undef QUORVEL_M

class TNetContrat : public TNetXiQdrType<TypeContrat, TypeNetContrat> {
  QUORVEL_CLASSE(TNetContrat, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetContrat& ANet, TypeContrat& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeContrat& AXi, TypeNetContrat& ANet, TypeNetCommande ACommande,
                                                      Cardinal ANumero) override;
};

class TNetDiscipline : public TNetXiQdrType<TypeDiscipline, TypeNetDiscipline> {
  QUORVEL_CLASSE(TNetDiscipline, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetDiscipline& ANet, TypeDiscipline& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeDiscipline& AXi, TypeNetDiscipline& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

class TNetGenreEtablissement : public TNetListeAvecOrigineQdr<TypeGenreEtablissement, TypeNetGenreEtablissement> {
  QUORVEL_CLASSE(TNetGenreEtablissement, TNetXiQdr)

 public:
  using TNetListeAvecOrigineQdr::TNetListeAvecOrigineQdr;
};

// The two layouts with strings: field by field whatever the base's options.
template <class Row, class Stored>
class TNetXiQdrChampsContigus : public TNetXiQdrType<Row, Stored> {
 public:
  using TNetXiQdrType<Row, Stored>::TNetXiQdrType;
  TypeInfosArticle GetInfosArticle() const override {
    TypeInfosArticle infos = TNetXiQdrType<Row, Stored>::GetInfosArticle();
    infos.ChampsContigus = true;
    return infos;
  }
};

class TNetEtablissement : public TNetXiQdrChampsContigus<TypeEtablissement, TypeNetEtablissement> {
  QUORVEL_CLASSE(TNetEtablissement, TNetXiQdr)

 public:
  using TNetXiQdrChampsContigus::TNetXiQdrChampsContigus;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetEtablissement& ANet, TypeEtablissement& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeEtablissement& AXi, TypeNetEtablissement& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

class TNetEtablissementBase : public TNetXiQdrChampsContigus<TypeEtablissementBase, TypeNetEtablissementBase> {
  QUORVEL_CLASSE(TNetEtablissementBase, TNetXiQdr)

 public:
  using TNetXiQdrChampsContigus::TNetXiQdrChampsContigus;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetEtablissementBase& ANet, TypeEtablissementBase& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeEtablissementBase& AXi, TypeNetEtablissementBase& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

// ---- older layouts (read only) ----

#pragma pack(push, 1)
struct TypeNetContratZKTAvant1500 {
  static constexpr Integer kTailleBrute = 64;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<2> Code;
  TypeChaineAnsiAncienne<3> CodeGestion;
  TypeChaineAnsiAncienne<11> LabelCourt;
  TypeChaineAnsiAncienne<44> LabelLong;
};
struct TypeNetDisciplineZKTAvant1500 {
  static constexpr Integer kTailleBrute = 56;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<12> Nom;
  core::Byte HSADiscipline[8] = {};      // a duration, not read
  core::Byte RestitutionMoyens[8] = {};  // a duration, not read
  Cardinal NombrePoste = 0;              // not read
  Cardinal IdentDisciplineGEP = 0;
  TypeChaineAnsiAncienne<16> Libelle;
};
struct TypeNetDisciplineVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 32;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<9> Code;
  TypeChaineAnsiAncienne<19> Libelle;
};
struct TypeNetDisciplineVLQAvant12_0_0 {
  static constexpr Integer kTailleBrute = 54;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<8> Code;
  core::_TYPE_CHAINE_COURTE<15> Libelle;
};
struct TypeNetGenreEtablissementZKTAvant1500 {
  static constexpr Integer kTailleBrute = 32;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<28> Libelle;
};
struct TypeNetGenreEtablissementZKTAvant1600 {
  static constexpr Integer kTailleBrute = 56;
  Cardinal Ident = 0;
  core::TypeChaineCourte25 Libelle;
};
#pragma pack(pop)
QUORVEL_DECRIRE_RECORD(TypeNetContratZKTAvant1500, Ident, Code, CodeGestion, LabelCourt, LabelLong)
QUORVEL_DECRIRE_RECORD(TypeNetDisciplineZKTAvant1500, Ident, Nom, HSADiscipline, RestitutionMoyens, NombrePoste,
                       IdentDisciplineGEP, Libelle)
QUORVEL_DECRIRE_RECORD(TypeNetDisciplineVLQAvant11_0_0, Ident, Code, Libelle)
QUORVEL_DECRIRE_RECORD(TypeNetDisciplineVLQAvant12_0_0, Ident, Code, Libelle)
QUORVEL_DECRIRE_RECORD(TypeNetGenreEtablissementZKTAvant1500, Ident, Libelle)
QUORVEL_DECRIRE_RECORD(TypeNetGenreEtablissementZKTAvant1600, Ident, Libelle)

QUORVEL_NET_QDR_LECTURE(TNetContratZKTAvant1500, TypeContrat, TypeNetContratZKTAvant1500)
// The imported discipline converted, the three staffing fields skipped.
QUORVEL_NET_QDR_LECTURE(TNetDisciplineZKTAvant1500, TypeDiscipline, TypeNetDisciplineZKTAvant1500)
// Code as the name; no imported discipline.
QUORVEL_NET_QDR_LECTURE(TNetDisciplineVLQAvant11_0_0, TypeDiscipline, TypeNetDisciplineVLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetDisciplineVLQAvant12_0_0, TypeDiscipline, TypeNetDisciplineVLQAvant12_0_0)
// The origin from the label (OrigineCreationGenreEtablissementDuLibelle).
QUORVEL_NET_QDR_LECTURE(TNetGenreEtablissementZKTAvant1500, TypeGenreEtablissement, TypeNetGenreEtablissementZKTAvant1500)
QUORVEL_NET_QDR_LECTURE(TNetGenreEtablissementZKTAvant1600, TypeGenreEtablissement, TypeNetGenreEtablissementZKTAvant1600)

// The origin an old kind's label names, whole texts compared ignoring case
// (accents count): empty, the empty kind; "COLLEGE" ("SCUOLA MEDIA" in an
// installation of country 1), the college; "LYCEE" ("LICEO"), the lycée;
// any other, a user's.
model::shared::TypeOrigineCreationGenreEtablissement OrigineCreationGenreEtablissementDuLibelle(const String& ALibelle);

// ---- built-in rows ----

// The contract of empty code, kept as the table's empty article.
class TGestionnaireArticlesInitiauxContrat : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticleVide(bool AChercherSeulement) override;
};

// The empty kind (kept as the empty article), then the college and lycée
// kinds, labelled by "WinGenreEtablissementCollege" and
// "WinGenreEtablissementLycee".
class TGestionnaireArticlesInitiauxGenreEtablissement : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticleVide(bool AChercherSeulement) override;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

// The principal establishment of a base opened with none, named kNomEtablissementBaseExemple.
class TGestionnaireArticlesInitiauxEtablissementBase : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesExemples(Integer ANombreArticlesInitiaux) override;
};
inline constexpr const char16_t* kNomEtablissementBaseExemple = u"QUORVEL";

const std::vector<TRegleFormatQdr>& ReglesFormatContrat();
const std::vector<TRegleFormatQdr>& ReglesFormatDiscipline();
const std::vector<TRegleFormatQdr>& ReglesFormatGenreEtablissement();

objectdb::TNetXi* InstancierContrat(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierDiscipline(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierGenreEtablissement(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierEtablissement(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierEtablissementBase(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
