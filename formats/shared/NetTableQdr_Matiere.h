#pragma once
// The subject tables: subject groups (SURMATIERE), meta-subjects
// (METAMATIERE, the national families of subjects, thirty of them built in)
// and subjects (MATIERE), in their current layouts.
//
// Byte layouts (packed, little-endian; a short string of capacity N is a
// 16-bit length then N UTF-16 units; a string is the serializer's form):
//   SURMATIERE   30: Ident 0, Libelle(12) 4
//   METAMATIERE 177: Ident 0, OrigineCreation 4, Libelle(30) 5, LibelleLong(50) 67, CouleurMeta 169,
//                    IdentPilierDeCompetence 173
//   MATIERE      field by field: Ident, Code, Libelle, LibelleLong, CouleurMatiere, EffectifParGroupe,
//                    IdentMetaMatiere, IdentDiscipline, EstSpecialite, EstLVE
// What a layout does not store keeps the value the table's row
// initialisation gives: a meta-subject's Ordre ($FFFFFFFF) and EstAffichee
// (true), a subject's EstExtraite and ValeurTriMatiere. A subject without
// meta-subject is accepted under command C (a base's reading, a creation)
// and for the empty subject; under any other command it is reported.
//
// The older layouts of both products (and of the single-teacher edition)
// are read only. An old subject is converted into the row the table has
// just initialised, so what its layout lacks keeps that value (colour
// $C0C0C0, no discipline). This product's bases before 12.0.0 also hand
// each subject's national code to TConvertisseurMatiereVLQAvantMarvix,
// which links it to an imported subject once the base is read, and their
// subjects' after-read step gives every teacher the empty subject
// (TConvertisseurMatierePasEncoreLueVlqAvant12).
//
// Built-in rows: the thirty meta-subjects are found by origin, else by
// label (and take the origin), else made through the meta-subject service;
// the empty subject (no label, no code) is found, else made through the
// subject service, and its number kept by the subject table.
#include <array>
#include <unordered_map>

#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_SurMatiere.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(Matiere, MetaMatiere, SurMatiere)
QUORVEL_TYPES_PARTAGES(TypeOrigineCreationMetaMatiere)

namespace matiere {
QUORVEL_CHAMPS_NET(Ident, OrigineCreation, Libelle, LibelleLong, CouleurMeta, IdentPilierDeCompetence,
                   NumeroPilierDeCompetence, Supprimable, Ordre, EstAffichee, Code, CouleurMatiere, MaxHeures,
                   IdentDiscipline, NumeroDiscipline, IdentNomenclature, EffectifParGroupe, EstPonderee)
QUORVEL_CHAMPS_NET(IdentMetaMatiere, NumeroMetaMatiere, CodeSconet, EstExtrait, ValeurTriMatiere, EstSpecialite, EstLVE)
}  // namespace matiere

struct TypeNetSurMatiere : TDispositionNet<30, matiere::Ident<Cardinal>, matiere::Libelle<TChaineCourteStockee<12>>> {};
struct TypeNetMetaMatiere
    : TDispositionNet<
          177, matiere::Ident<Cardinal>, matiere::OrigineCreation<TypeOrigineCreationMetaMatiere>,
          matiere::Libelle<TChaineCourteStockee<30>>, matiere::LibelleLong<TChaineCourteStockee<50>>,
          matiere::CouleurMeta<Integer>,
          matiere::IdentPilierDeCompetence<
              Cardinal, TReference<matiere::NumeroPilierDeCompetence<>, model::shared::TXiPilierDeCompetence, false>>> {
};

namespace matiere {
// The current layout's meta-subject: required as
// TNetMatiere::MetaMatiereObligatoire says under the command converted.
bool MetaMatiereRequise(const TNetXiQdr& ANet, const TypeMatiere& X);
}  // namespace matiere

// Field by field (34 bytes declared); the meta-subject is read once the
// texts are, which the empty-row test needs.
struct TypeNetMatiere
    : TDispositionNetParChamps<
          34, matiere::Ident<Cardinal>, matiere::Code<String>, matiere::Libelle<String>, matiere::LibelleLong<String>,
          matiere::CouleurMatiere<Integer>, matiere::EffectifParGroupe<Cardinal>,
          matiere::IdentMetaMatiere<
              Cardinal, TReferenceSelon<matiere::NumeroMetaMatiere<>, TXiMetaMatiere, &matiere::MetaMatiereRequise>>,
          matiere::IdentDiscipline<Cardinal,
                                   TReference<matiere::NumeroDiscipline<>, model::shared::TXiDiscipline, false>>,
          matiere::EstSpecialite<TBooleenStocke>, matiere::EstLVE<TBooleenStocke>> {};

class TNetMatiere : public TNetXiQdrDisposition<TypeMatiere, TypeNetMatiere, true> {
  QUORVEL_CLASSE(TNetMatiere, TNetXiQdr)

 public:
  using TNetXiQdrDisposition::TNetXiQdrDisposition;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetMatiere& ANet, TypeMatiere& AXi,
                                                        TypeNetCommande ACommande) override {
    FCommande = ACommande;
    return TNetXiQdrDisposition::DeserialiserArticle(ANet, AXi, ACommande);
  }
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeMatiere& AXi, TypeNetMatiere& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override {
    FCommande = ACommande;
    return TNetXiQdrDisposition::SerialiserArticle(AXi, ANet, ACommande, ANumero);
  }
  // Whether a subject row must name a meta-subject under ACommande.
  static bool MetaMatiereObligatoire(const TypeMatiere& AXi, TypeNetCommande ACommande);
  // The command of the row being converted.
  TypeNetCommande Commande() const { return FCommande; }

 private:
  TypeNetCommande FCommande = TypeNetCommande::C;
};

// One built-in meta-subject: its origin, labels and the code of the
// competence pillar it is tied to.
struct TMetaMatierePreExistante {
  TypeOrigineCreationMetaMatiere Origine;
  const char16_t* Libelle;
  const char16_t* LibelleLong;
  const char16_t* CodePilier;
};
// The thirty, in the order of their origins (their labels also tell old
// rows' origins).
const std::array<TMetaMatierePreExistante, 30>& MetaMatieresPreExistantes();

QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxMetaMatiere, TGestionnaireArticlesInitiauxMarvix,
                                       PreExistants)

// The empty subject's colour when it is made.
inline constexpr Integer kCouleurMatiereVide = 0xC0C0C0;

QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxMatiere, TGestionnaireArticlesInitiauxMarvix, Vide)

// ---- older layouts (read only) ----

using core::TypeChaineCourte65;

struct TypeNetSurMatiereVLQAvant11_0_0
    : TAvant<TypeNetSurMatiere, 20, TRetype<matiere::Libelle<TypeChaineAnsiAncienne<16>>>> {};

// The origin of an old meta-subject of this product: the built-in one whose
// label its label equals, ignoring case, when the row may be deleted;
// otherwise, or when none is equal, a user's.
TypeOrigineCreationMetaMatiere OrigineCreationMetaMatiereAncienne(const String& ALibelle, bool ASupprimable);
namespace matiere {
// Whether the row may be deleted: with its label, the row's origin.
struct TSupprimable {
  static constexpr bool kEnDernier = true;
  template <class C, class Ligne>
  static void Lire(const TNetXiQdr&, core::Byte AValeur, Ligne& X, TRef<core::IErreur>&) {
    X.OrigineCreation = OrigineCreationMetaMatiereAncienne(X.Libelle.VersChaine(), AValeur != 0);
  }
};
// This product's meta-subjects before 12: no origin (the label and the
// deletion flag give it) nor competence pillar.
using TMetaVLQ =
    TDifferences<TRetire<OrigineCreation<>, IdentPilierDeCompetence<>>, TRetype<Libelle<core::TypeChaineCourte30>>,
                 TRetype<LibelleLong<core::TypeChaineCourte50>>,
                 TAjouteApres<LibelleLong<>, Supprimable<core::Byte, TSupprimable>>>;
// Before 11, ANSI labels.
using TMetaVLQAnsi = TDifferences<TMetaVLQ, TRetype<Libelle<TypeChaineAnsiAncienne<31>>>,
                                  TRetype<LibelleLong<TypeChaineAnsiAncienne<51>>>>;
// The old empty discipline of the timetabling product reads as none.
Cardinal DisciplineZKTAncienne(const TNetXiQdr& ANet, Cardinal AIdent, TRef<core::IErreur>& AErreur);
}  // namespace matiere

struct TypeNetMetaMatiereVLQAvant12_0_0 : TAvant<TypeNetMetaMatiere, 173, matiere::TMetaVLQ> {};
struct TypeNetMetaMatiereVLQAvant11_0_0 : TAvant<TypeNetMetaMatiere, 92, matiere::TMetaVLQAnsi, TAligne> {};
// The teacher edition's also keeps order and display, and skips rows that
// come with command S.
struct TypeNetMetaMatiereBrisquetVLQAvant11_0_0
    : TAvant<TypeNetMetaMatiere, 100, matiere::TMetaVLQAnsi,
             TAjoute<matiere::Ordre<Cardinal, TCopie>, matiere::EstAffichee<core::Byte, TCopie>>, TAligne> {};
struct TypeNetMetaMatiereZKTAvant17_0_0 : TAvant<TypeNetMetaMatiere, 173, TRetire<matiere::IdentPilierDeCompetence<>>> {
};

QUORVEL_NET_QDR_CLASSES(SurMatiere, VLQAvant11_0_0)
QUORVEL_NET_QDR_CLASSES(MetaMatiere, VLQAvant12_0_0, VLQAvant11_0_0, ZKTAvant17_0_0)
QUORVEL_NET_QDR_CLASSES_ANCIENNES_SANS_SUPPRESSION(MetaMatiere, BrisquetVLQAvant11_0_0)

namespace matiere {
// The meta-subject, never required, and the modern-language flag it gives.
void MetaMatiereZKT(const TNetXiQdr& ANet, Cardinal AIdent, TypeMatiere& X, TRef<core::IErreur>& AErreur);
}  // namespace matiere
// The timetabling product's before 17: no speciality flag; the
// modern-language flag comes from the meta-subject.
struct TypeNetMatiereZKTAvant1700
    : TAvant<TypeNetMatiere, 32, TRetireNonLu<matiere::EstSpecialite<>, matiere::EstLVE<>>,
             TAutreRegle<matiere::IdentMetaMatiere<>, TLuPar<&matiere::MetaMatiereZKT>>> {};
// The three older timetabling subjects: no long label nor meta-subject.
struct TypeNetMatiereZKTAvant1600
    : TAvantBrut<TypeNetMatiereZKTAvant1700, 97, TRetireNonLu<matiere::LibelleLong<>, matiere::IdentMetaMatiere<>>,
                 TRetype<matiere::Code<core::TypeChaineCourte6, TCopie>>,
                 TRetype<matiere::Libelle<core::_TYPE_CHAINE_COURTE<30>, TCopie>>,
                 TRemplace<matiere::EffectifParGroupe<>, matiere::MaxHeures<Cardinal>>,
                 TAutreRegle<matiere::IdentDiscipline<>,
                             TLecturePar<matiere::NumeroDiscipline<>, &matiere::DisciplineZKTAncienne>>,
                 TAjoutesApres<matiere::IdentDiscipline<>, matiere::EffectifParGroupe<Cardinal, TCopie>,
                               matiere::EstPonderee<core::Byte>>> {};
// The texts whole (the rows' are strings).
struct TypeNetMatiereZKTAvant1500
    : TAvant<TypeNetMatiereZKTAvant1600, 64, TRetype<matiere::Code<TypeChaineAnsiAncienne<7>, TCopie>>,
             TRetype<matiere::Libelle<TypeChaineAnsiAncienne<33>, TCopie>>, TAligne> {};
struct TypeNetMatiereZKTAvant1400
    : TAvant<TypeNetMatiereZKTAvant1500, 68,
             TAjouteApres<matiere::IdentDiscipline<>, matiere::IdentNomenclature<Cardinal>>> {};
QUORVEL_NET_QDR_CLASSES_ANCIENNES(Matiere, ZKTAvant1700, ZKTAvant1600, ZKTAvant1500, ZKTAvant1400)

// This product's old subjects: the row, then its meta-subject (with the
// modern-language flag it gives) once the code and label are read, and its
// national code handed to TConvertisseurMatiereVLQAvantMarvix.
struct TMatiereVLQLue : TypeMatiere {
  Cardinal IdentMetaMatiere = 0;
  String CodeSconet;
};
// Before 12.0.0, packed; the meta-subject's ident and the national code
// copied as they are into the TMatiereVLQLue read.
struct TypeNetMatiereVLQAvant1200
    : TAvantBrut<TypeNetMatiere, 250, TRetype<matiere::Code<core::_TYPE_CHAINE_COURTE<16>, TCopie>>,
                 TRetype<matiere::Libelle<core::_TYPE_CHAINE_COURTE<30>, TCopie>>,
                 TRetype<matiere::LibelleLong<TypeChaineCourte65, TCopie>>,
                 TRetireNonLu<matiere::CouleurMatiere<>, matiere::EffectifParGroupe<>, matiere::IdentDiscipline<>,
                              matiere::EstSpecialite<>, matiere::EstLVE<>>,
                 TAutreRegle<matiere::IdentMetaMatiere<>, TCopie>,
                 TAjoute<matiere::CodeSconet<core::TypeChaineCourte6, TCopie>>> {};
// Before 11.0.0: ANSI texts, read whole.
struct TypeNetMatiereVLQAvant11_0_0
    : TAvant<TypeNetMatiereVLQAvant1200, 132, TRetype<matiere::Code<TTexteAnsi<17>, TCopie>>,
             TRetype<matiere::Libelle<TTexteAnsi<31>, TCopie>>, TRetype<matiere::LibelleLong<TTexteAnsi<68>, TCopie>>,
             TRetype<matiere::CodeSconet<TTexteAnsi<8>, TCopie>>, TAligne> {};
// Before 10.0.1: no national code; the long label is not read.
struct TypeNetMatiereVLQAvant10_0_1
    : TAvant<TypeNetMatiereVLQAvant11_0_0, 124, TAutreRegle<matiere::LibelleLong<>, TIgnore>,
             TAutreRegle<matiere::CodeSconet<>, TIgnore>, TRetire<matiere::CodeSconet<>>> {};
// The teacher edition's before 11: a shorter long label, the extraction
// flag (not read) and the sort value; no national code.
struct TypeNetMatiereBrisquetVLQAvant10_0_0
    : TAvant<TypeNetMatiereVLQAvant11_0_0, 128, TRetype<matiere::LibelleLong<TTexteAnsi<66>, TCopie>>,
             TAjouteApres<matiere::LibelleLong<>, matiere::EstExtrait<TBooleenStocke>>,
             TAjouteApres<matiere::EstExtrait<>, matiere::ValeurTriMatiere<Integer, TCopie>>,
             TAutreRegle<matiere::CodeSconet<>, TIgnore>, TRetire<matiere::CodeSconet<>>, TAligne> {};

// The after-read step of this product's four old subject layouts: the
// shared step (built-in rows), then the teachers' preferred subject
// repaired (NettoyerMatiereSubstitut).
void NettoyerApresLectureMatieres(TNetXiQdr& ANetXi, TRef<core::IErreur>& AErreur);
// The meta-subject and national code of a subject read. Before 11.0.0 every
// subject but the empty one needs a meta-subject; the layout before 12
// follows the current layout's rule.
void TerminerMatiereVLQ(TNetXiQdr& ANetXi, TMatiereVLQLue& X, bool AAvant11, TypeNetCommande ACommande,
                        TRef<core::IErreur>& AErreur);
template <class Stocke, bool SuppressionConvertie = true>
class TNetMatiereVLQ : public TNetXiQdrType<TypeMatiere, Stocke> {
 public:
  using TNetXiQdrType<TypeMatiere, Stocke>::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stocke& N, TypeMatiere& X,
                                                        TypeNetCommande ACommande) override {
    if (!SuppressionConvertie && ACommande == TypeNetCommande::S) return {};
    TMatiereVLQLue lu;
    static_cast<TypeMatiere&>(lu) = X;
    TRef<core::IErreur> erreur = LireDisposition(*this, N, lu);
    TerminerMatiereVLQ(*this, lu, !std::is_same_v<Stocke, TypeNetMatiereVLQAvant1200>, ACommande, erreur);
    X = std::move(static_cast<TypeMatiere&>(lu));
    return erreur;
  }
  void FaireApresLectureDonnee(TRef<core::IErreur>& AErreur) override { NettoyerApresLectureMatieres(*this, AErreur); }
};
// The teacher edition's skips rows that come with command S.
QUORVEL_NET_QDR_CLASSE(TNetMatiereBrisquetVLQAvant10_0_0, TNetMatiereVLQ<TypeNetMatiereBrisquetVLQAvant10_0_0, false>)
QUORVEL_NET_QDR_CLASSE(TNetMatiereVLQAvant10_0_1, TNetMatiereVLQ<TypeNetMatiereVLQAvant10_0_1, true>)
QUORVEL_NET_QDR_CLASSE(TNetMatiereVLQAvant11_0_0, TNetMatiereVLQ<TypeNetMatiereVLQAvant11_0_0, true>)
QUORVEL_NET_QDR_CLASSE(TNetMatiereVLQAvant1200, TNetMatiereVLQ<TypeNetMatiereVLQAvant1200, true>)

// ---- converters of this product's old subjects ----

// Keeps each old subject's national code while the table is read; once the
// whole base is read, links every subject that has one to the imported
// subject of that matricule of the principal establishment, made when
// missing under the first free of 99 codes drawn from the subject's code.
// One base transaction per subject; a failure rolls back that subject only.
class TConvertisseurMatiereVLQAvantMarvix : public core::TObjetInterfacable,
                                            public virtual core::IConvertisseurPostLecture {
 public:
  static constexpr const char16_t* kNom = u"GestionCodeSconetMatiereVLQAvantMarvix";
  explicit TConvertisseurMatiereVLQAvantMarvix(TBaseXi* ABaseXi);
  // Records ACode for AIdent, nothing for an empty code.
  void Ajouter(Cardinal AIdent, const String& ACode);
  String GetCode(Cardinal AIdent) const;
  void TraiterPostLecture();
  void ExecuterPostLecture() override { TraiterPostLecture(); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  // Links one subject; false when its 99 candidate codes are all taken.
  bool Lier(Cardinal ANumeroMatiere, const String& ACodeSconet, Cardinal AEtablissement);
  TBaseXi* FBaseXiQDR;  // not owned
  std::unordered_map<Cardinal, String> FDictionnaire;
};

// The candidate codes of an imported subject made for a subject of code
// ACode, ARang from 0: its first 6 characters, then its first 4 (all when
// shorter) followed by 0 to 97.
inline constexpr int kNombreCodesCandidatsMatiereGEP = 99;
String CodeCandidatMatiereGEP(const String& ACode, int ARang);

// Made by the teachers' table of this product's bases before 12.0.0, whose
// stored teachers may name subjects not read yet: the teachers table holds
// null references until the subjects' after-read step gives every teacher
// the empty subject and, outside teacher-edition bases, withdraws that
// permission.
class TConvertisseurMatierePasEncoreLueVlqAvant12 : public core::TObject {
 public:
  static constexpr const char16_t* kNom = u"MatierePasEncoreLueVlqAvant12";
  TConvertisseurMatierePasEncoreLueVlqAvant12(TBaseXi* ABaseXi, bool AEstBaseBrisquet);
  void NettoyerMatiereSubstitut();

 private:
  TBaseXi* FBaseXiQDR;  // not owned
  bool FEstBaseBrisquet;
};

// Registers the converter of subjects not yet read in the dictionary of the
// teachers' table ANetXi, for this product's bases before 12.0.0 only.
void EnregistrerConvertisseurMatierePasEncoreLue(objectdb::TNetXi* ANetXi, bool AEstBaseBrisquet);

QUORVEL_INSTANCIATEURS(SurMatiere, MetaMatiere, Matiere)

}  // namespace formats::shared
