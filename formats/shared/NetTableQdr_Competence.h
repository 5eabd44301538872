#pragma once
// The competence framework: stages (PALIER), pillars (PILIERDECOMPETENCE),
// pillar elements (ELEMENTPILIERDECOMPETENCE), competences (COMPETENCE),
// stage-pillar links (RELATIONPALIERPILIERDECOMPETENCE) and sub-items
// (SOUSITEM).
//
// Current layouts, field by field (a string is the serializer's form; a
// reference holds the referenced row's ident):
//   PALIER      Ident, Libelle, Code, Ordre, EquivalenceCadreEuropeen, DepuisXML
//   PILIER      Ident, OrigineCreation (32 bits, the origin in its low byte), Code, Libelle, LibelleCourt,
//               Ordre, SousItemAutorise, DepuisXML
//   ELEMENT     Ident, IdentPilierDeCompetence, IdentPalier, Ordre, CodeReference, Libelle, DepuisXML
//   COMPETENCE  Ident, IdentElementPilierDeCompetence, Ordre, CodeReference, Libelle, IdCompetence, DepuisXML
//   RELATION    Ident, IdentPalier, IdentPilierDeCompetence, LectureSeule, AvecSousItems,
//               AvecValidationDomaine, ReferenceBO, DepuisXML
//   SOUSITEM    Ident, IdentCompetence (0 allowed), Libelle, Code, NumeroProfesseur, NumeroPersonnel (both
//               article numbers as they are), EstReferenceParBO, Ordre, Optionnel, IdSousItem, DepuisXML
// Older layouts, read only: the raw ones (this product's before 11.0.0 and
// 12.0.0, the timetabling product's links before 17.0.0) are field lists
// below, each older one its differences from the next; those that travel
// field by field hold strings and are records of their own (the dropped
// fields are read and left). The old labels lived in TEXTE (IdentLibelle).
//
// Bases before 12.0.0: a pillar's content is then held per stage, and the
// two old information-technology pillars become the stages "P3" and "P4" of
// the pillar "INFCOM". Reading an old pillar table first imports the stages
// from the national framework file, then fills the converter
// "PiliersAvantVlq12" (old pillar ident -> new pillar and stage) that the
// old element rows (and the product's old class and student pillar rows)
// are re-keyed through. Those two steps replace the generic ones: no
// initial-row manager runs for an old pillar table. Competences of bases
// before 11.0.0 get their national identifier from their label.
//
// None of the instanciators attaches a manager: the product base attaches
// the importer's.
#include <map>
#include <vector>

#include "core/MetaInfo.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetTableQdr_Texte.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"

namespace formats::shared {

using model::shared::TypeCompetence;
using model::shared::TypeElementPilierDeCompetence;
using model::shared::TypeOrigineCreationPilier;
using model::shared::TypePalier;
using model::shared::TypePilierDeCompetence;
using model::shared::TypeRelationPalierPilierDeCompetence;
using model::shared::TypeSousItem;
using model::shared::TXiCompetence;
using model::shared::TXiElementPilierDeCompetence;
using model::shared::TXiPalier;
using model::shared::TXiPilierDeCompetence;
using model::shared::TXiRelationPalierPilierDeCompetence;
using model::shared::TXiSousItem;

// ---- current layouts ----

struct TypeNetPalier {
  Cardinal Ident = 0;
  String Libelle;
  String Code;
  Integer Ordre = 0;
  String EquivalenceCadreEuropeen;
  bool DepuisXML = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetPalier, Ident, Libelle, Code, Ordre, EquivalenceCadreEuropeen, DepuisXML)
QUORVEL_TAILLE_DECLAREE(TypeNetPalier, 21, &TypeNetPalier::Ident, &TypeNetPalier::Libelle, &TypeNetPalier::Code,
                        &TypeNetPalier::Ordre, &TypeNetPalier::EquivalenceCadreEuropeen, &TypeNetPalier::DepuisXML);

struct TypeNetPilierDeCompetence {
  Cardinal Ident = 0;
  Cardinal OrigineCreation = 0;  // the origin in its low byte
  String Code;
  String Libelle;
  String LibelleCourt;
  Integer Ordre = 0;
  bool SousItemAutorise = false;
  bool DepuisXML = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetPilierDeCompetence, Ident, OrigineCreation, Code, Libelle, LibelleCourt, Ordre,
                       SousItemAutorise, DepuisXML)
#define QUORVEL_M(c) &TypeNetPilierDeCompetence::c
QUORVEL_TAILLE_DECLAREE(TypeNetPilierDeCompetence, 26, QUORVEL_M(Ident), QUORVEL_M(OrigineCreation), QUORVEL_M(Code),
                        QUORVEL_M(Libelle), QUORVEL_M(LibelleCourt), QUORVEL_M(Ordre), QUORVEL_M(SousItemAutorise),
                        QUORVEL_M(DepuisXML));
#undef QUORVEL_M

struct TypeNetElementPilierDeCompetence {
  Cardinal Ident = 0;
  Cardinal IdentPilierDeCompetence = 0;
  Cardinal IdentPalier = 0;
  Integer Ordre = 0;
  String CodeReference;
  String Libelle;
  bool DepuisXML = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetElementPilierDeCompetence, Ident, IdentPilierDeCompetence, IdentPalier, Ordre,
                       CodeReference, Libelle, DepuisXML)
#define QUORVEL_M(c) &TypeNetElementPilierDeCompetence::c
QUORVEL_TAILLE_DECLAREE(TypeNetElementPilierDeCompetence, 25, QUORVEL_M(Ident), QUORVEL_M(IdentPilierDeCompetence),
                        QUORVEL_M(IdentPalier), QUORVEL_M(Ordre), QUORVEL_M(CodeReference), QUORVEL_M(Libelle),
                        QUORVEL_M(DepuisXML));
#undef QUORVEL_M

struct TypeNetCompetence {
  Cardinal Ident = 0;
  Cardinal IdentElementPilierDeCompetence = 0;
  Integer Ordre = 0;
  String CodeReference;
  String Libelle;
  String IdCompetence;
  bool DepuisXML = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetCompetence, Ident, IdentElementPilierDeCompetence, Ordre, CodeReference, Libelle,
                       IdCompetence, DepuisXML)
#define QUORVEL_M(c) &TypeNetCompetence::c
QUORVEL_TAILLE_DECLAREE(TypeNetCompetence, 25, QUORVEL_M(Ident), QUORVEL_M(IdentElementPilierDeCompetence),
                        QUORVEL_M(Ordre), QUORVEL_M(CodeReference), QUORVEL_M(Libelle), QUORVEL_M(IdCompetence),
                        QUORVEL_M(DepuisXML));
#undef QUORVEL_M

struct TypeNetRelationPalierPilierDeCompetence {
  Cardinal Ident = 0;
  Cardinal IdentPalier = 0;
  Cardinal IdentPilierDeCompetence = 0;
  bool LectureSeule = false;
  bool AvecSousItems = false;
  bool AvecValidationDomaine = false;
  String ReferenceBO;
  bool DepuisXML = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetRelationPalierPilierDeCompetence, Ident, IdentPalier, IdentPilierDeCompetence,
                       LectureSeule, AvecSousItems, AvecValidationDomaine, ReferenceBO, DepuisXML)
#define QUORVEL_M(c) &TypeNetRelationPalierPilierDeCompetence::c
QUORVEL_TAILLE_DECLAREE(TypeNetRelationPalierPilierDeCompetence, 20, QUORVEL_M(Ident), QUORVEL_M(IdentPalier),
                        QUORVEL_M(IdentPilierDeCompetence), QUORVEL_M(LectureSeule), QUORVEL_M(AvecSousItems),
                        QUORVEL_M(AvecValidationDomaine), QUORVEL_M(ReferenceBO), QUORVEL_M(DepuisXML));
#undef QUORVEL_M

struct TypeNetSousItem {
  Cardinal Ident = 0;
  Cardinal IdentCompetence = 0;
  String Libelle;
  String Code;
  Cardinal NumeroProfesseur = 0;
  Cardinal NumeroPersonnel = 0;
  bool EstReferenceParBO = false;
  Integer Ordre = 0;
  bool Optionnel = false;
  String IdSousItem;
  bool DepuisXML = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetSousItem, Ident, IdentCompetence, Libelle, Code, NumeroProfesseur, NumeroPersonnel,
                       EstReferenceParBO, Ordre, Optionnel, IdSousItem, DepuisXML)
#define QUORVEL_M(c) &TypeNetSousItem::c
QUORVEL_TAILLE_DECLAREE(TypeNetSousItem, 35, QUORVEL_M(Ident), QUORVEL_M(IdentCompetence), QUORVEL_M(Libelle),
                        QUORVEL_M(Code), QUORVEL_M(NumeroProfesseur), QUORVEL_M(NumeroPersonnel),
                        QUORVEL_M(EstReferenceParBO), QUORVEL_M(Ordre), QUORVEL_M(Optionnel), QUORVEL_M(IdSousItem),
                        QUORVEL_M(DepuisXML));
#undef QUORVEL_M

// ---- older layouts ----

namespace competence {
QUORVEL_CHAMPS_NET(Ident, Code, Libelle, Ordre, IdentPilierDeCompetence, IdentPalier, IdentElementPilierDeCompetence,
                   CodeReference, IdentLibelle, NumeroPalier, NumeroPilierDeCompetence, NumeroElementPilierDeCompetence)
// Once an old pillar's code is read: no short label, sub-items not
// allowed, the origin from the code, the row from the framework file.
void PilierAvantVlq12(const TNetXiQdr&, TypePilierDeCompetence& X);
// Before 11.0.0 also the two information-technology pillars renamed and
// put first, the language one second (codes trimmed, case and accents
// ignored).
void PilierAvantVlq11(const TNetXiQdr&, TypePilierDeCompetence& X);
// The pillar and stage of an old pillar ident, through "PiliersAvantVlq12";
// a pillar it does not know reports both as missing.
void PilierEtPalierDAncienPilier(const TNetXiQdr& ANet, Cardinal AAncienPilier, TypeElementPilierDeCompetence& X,
                                 TRef<core::IErreur>& AErreur);
// Two old elements may now share a pillar, stage and order: the later one
// takes the first free order below.
void OrdreLibreDessous(const TNetXiQdr& ANet, Integer AOrdre, TypeElementPilierDeCompetence& X,
                       TRef<core::IErreur>& AErreur);
// An old label: its text in TEXTE.
String TexteAncien(const TNetXiQdr& ANet, Cardinal AIdent, TRef<core::IErreur>& AErreur);
// An old element: from the framework file.
void DepuisXML(const TNetXiQdr&, TypeElementPilierDeCompetence& X);
// Once a competence's label is read: its national identifier by that label,
// through "CompetenceAvantVlq11". Without the converter the label cannot be
// told: the row is refused as an unknown one would be.
void IdCompetenceDuLibelle(const TNetXiQdr& ANet, TypeCompetence& X);
// Once a link's references are read: no option, no reference text.
void LienAvantZkt17(const TNetXiQdr&, TypeRelationPalierPilierDeCompetence& X);
template <void (*AEnSuite)(const TNetXiQdr&, TypePilierDeCompetence&)>
using TCodePilier = TEnDernier<TPuis<TCopie, AEnSuite>>;
template <class Ligne, void (*AEnSuite)(const TNetXiQdr&, Ligne&)>
using TLibelleAncien = TPuis<TLecturePar<Libelle<>, &TexteAncien>, AEnSuite>;
}  // namespace competence

// This product's before 12.0.0, then before 11.0.0.
struct TypeNetPilierDeCompetenceVLQAvant12_0_0
    : TDispositionNet<
          544, competence::Ident<Cardinal>,
          competence::Code<TChaineCourteStockee<11>, competence::TCodePilier<&competence::PilierAvantVlq12>>,
          competence::Libelle<TChaineCourteStockee<255>>, competence::Ordre<Integer>> {};
struct TypeNetPilierDeCompetenceVLQAvant11_0_0
    : TAvant<TypeNetPilierDeCompetenceVLQAvant12_0_0, 272,
             TRetype<competence::Code<TTexteAnsi<11>, competence::TCodePilier<&competence::PilierAvantVlq11>>>,
             TRetype<competence::Libelle<TTexteAnsi<256>, TCopie>>, TRetire<competence::Ordre<>>, TAligne> {};

// The same; an element names an old pillar.
struct TypeNetElementPilierDeCompetenceVLQAvant12_0_0
    : TDispositionNet<38, competence::Ident<Cardinal>,
                      competence::IdentPilierDeCompetence<Cardinal, TLuPar<&competence::PilierEtPalierDAncienPilier>>,
                      competence::Ordre<Integer, TLuPar<&competence::OrdreLibreDessous>>,
                      competence::CodeReference<TChaineCourteStockee<10>>,
                      competence::IdentLibelle<Cardinal, competence::TLibelleAncien<TypeElementPilierDeCompetence,
                                                                                    &competence::DepuisXML>>> {};
// Its order kept as it is.
struct TypeNetElementPilierDeCompetenceVLQAvant11_0_0
    : TAvant<TypeNetElementPilierDeCompetenceVLQAvant12_0_0, 28, TAutreRegle<competence::Ordre<>, TCopie>,
             TRetype<competence::CodeReference<TTexteAnsi<12>, TCopie>>> {};

// This product's before 11.0.0; the next layout holds strings.
struct TypeNetCompetenceVLQAvant11_0_0
    : TDispositionNet<
          28, competence::Ident<Cardinal>,
          competence::IdentElementPilierDeCompetence<
              Cardinal, TReference<competence::NumeroElementPilierDeCompetence<>, TXiElementPilierDeCompetence, true>>,
          competence::Ordre<Integer>, competence::CodeReference<TTexteAnsi<12>>,
          competence::IdentLibelle<Cardinal,
                                   competence::TLibelleAncien<TypeCompetence, &competence::IdCompetenceDuLibelle>>> {};

// The timetabling product's before 17.0.0; the next layout holds strings.
struct TypeNetRelationPalierPilierDeCompetenceZKTAvant17_0_0
    : TDispositionNet<
          12, competence::Ident<Cardinal>,
          competence::IdentPalier<Cardinal, TReference<competence::NumeroPalier<>, TXiPalier, true>>,
          competence::IdentPilierDeCompetence<
              Cardinal, TPuis<TReference<competence::NumeroPilierDeCompetence<>, TXiPilierDeCompetence, true>,
                              &competence::LienAvantZkt17>>> {};

// The field-by-field layouts with strings, before 12.0.0 and 17.0.0.
struct TypeNetElementPilierDeCompetenceZKTAvant17_0_0 {
  Cardinal Ident = 0;
  Cardinal IdentPilierDeCompetence = 0;
  Integer Ordre = 0;
  String CodeReference;
  String Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeNetElementPilierDeCompetenceZKTAvant17_0_0, Ident, IdentPilierDeCompetence, Ordre,
                       CodeReference, Libelle)

struct TypeNetCompetenceVLQAvant12_0_0 {
  Cardinal Ident = 0;
  Cardinal IdentElementPilierDeCompetence = 0;
  Integer Ordre = 0;
  String CodeReference;
  String Libelle;
  String IDCompetence;
  bool Optionnel = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetCompetenceVLQAvant12_0_0, Ident, IdentElementPilierDeCompetence, Ordre, CodeReference,
                       Libelle, IDCompetence, Optionnel)

struct TypeNetCompetenceZKTAvant17_0_0 {
  Cardinal Ident = 0;
  Cardinal IdentElementPilierDeCompetence = 0;
  Cardinal IdentPalier = 0;
  Integer Ordre = 0;
  String CodeReference;
  String Libelle;
  String IdCompetence;
};
QUORVEL_DECRIRE_RECORD(TypeNetCompetenceZKTAvant17_0_0, Ident, IdentElementPilierDeCompetence, IdentPalier, Ordre,
                       CodeReference, Libelle, IdCompetence)

// ---- converters of old bases ----

inline constexpr const char16_t* kNomConvertisseurPilier = u"PiliersAvantVlq12";
inline constexpr const char16_t* kNomConvertisseurLibelleCompetence = u"CompetenceAvantVlq11";

// The new key of an old pillar: the pillar that now stands for it and the
// stage at which its rows now live.
struct TNouvelleClePilPal {
  Cardinal IdentPilier = 0;
  Cardinal IdentPalier = 0;
  friend bool operator==(const TNouvelleClePilPal&, const TNouvelleClePilPal&) = default;
};

class TConvertisseurPilier : public core::TObjetInterfacable {
 public:
  // Owned by the converter dictionary that registers it.
  explicit TConvertisseurPilier(TBaseXi* ABaseSco) : core::TObjetInterfacable(false), FBaseSco(ABaseSco) {}
  // An old ident already recorded raises core::EDoublonsNonAutorises.
  void AjouterTranslation(Cardinal AAncienneIdentPilier, Cardinal ANouvelleIdentPilier, Cardinal AIdentPalier);
  // (0, 0) for an old ident never recorded.
  TNouvelleClePilPal Translater(Cardinal AAncienneValeurPilier) const;
  bool EstVide() const { return FDict.empty(); }
  TBaseXi* BaseSco() const { return FBaseSco; }

 private:
  TBaseXi* FBaseSco;
  std::map<Cardinal, TNouvelleClePilPal> FDict;
};

// The national identifiers of the competences of bases before 11.0.0, by
// their exact label; its post-reading step does nothing.
class TConvertisseurLibelleCompetence : public core::TTranslateurCardinal, public virtual core::IConvertisseurPostLecture {
 public:
  TConvertisseurLibelleCompetence();
  // Raises std::runtime_error "ID INVALID " followed by the label for a
  // label it does not hold.
  String GetCorrespondanceLibelleIdCompetence(const String& AOldLibelle) const;
  void ExecuterPostLecture() override {}
  static const std::vector<std::pair<const char16_t*, const char16_t*>>& Libelles();  // label, identifier

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  std::map<String, String> FTranslDictinary;
};

// The base's converters for the old layouts (nil when the table's base has
// no dictionary or not that converter).
TConvertisseurPilier* ConvertisseurPilierDe(const TNetXiCommunProduits& ATable);
TConvertisseurLibelleCompetence* ConvertisseurLibelleCompetenceDe(const TNetXiCommunProduits& ATable);

// ---- stored-format classes ----

QUORVEL_NET_QDR_COURANT(TNetPalier, TypePalier, TypeNetPalier)
QUORVEL_NET_QDR_COURANT(TNetPilierDeCompetence, TypePilierDeCompetence, TypeNetPilierDeCompetence)
QUORVEL_NET_QDR_COURANT(TNetElementPilierDeCompetence, TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetence)
QUORVEL_NET_QDR_COURANT(TNetCompetence, TypeCompetence, TypeNetCompetence)
QUORVEL_NET_QDR_COURANT(TNetRelationPalierPilierDeCompetence, TypeRelationPalierPilierDeCompetence,
                        TypeNetRelationPalierPilierDeCompetence)
QUORVEL_NET_QDR_COURANT(TNetSousItem, TypeSousItem, TypeNetSousItem)

// The old pillar layouts: their reading is framed by the re-keying.
template <class Stocke>
class TNetPilierDeCompetenceAncien : public TNetXiQdrType<TypePilierDeCompetence, Stocke> {
 public:
  using TNetXiQdrType<TypePilierDeCompetence, Stocke>::TNetXiQdrType;
  // Imports the stages from the national framework file (its failure
  // reaches the reading of the item).
  void FaireAvantLectureDonnee(TRef<core::IErreur>& AErreur) override;
  // Fills "PiliersAvantVlq12"; no initial-row manager runs.
  void FaireApresLectureDonnee(TRef<core::IErreur>& AErreur) override;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stocke& N, TypePilierDeCompetence& X,
                                                        TypeNetCommande) override {
    return LireDisposition(*this, N, X);
  }

 protected:
  // The new information-technology pillar's number, 0 when there is none.
  virtual Cardinal PilierB2I() = 0;
};

class TNetPilierDeCompetenceVLQAvant11_0_0 : public TNetPilierDeCompetenceAncien<TypeNetPilierDeCompetenceVLQAvant11_0_0> {
  QUORVEL_CLASSE(TNetPilierDeCompetenceVLQAvant11_0_0, TNetXiQdr)

 public:
  using TNetPilierDeCompetenceAncien::TNetPilierDeCompetenceAncien;

 protected:
  Cardinal PilierB2I() override;  // created
};

class TNetPilierDeCompetenceVLQAvant12_0_0 : public TNetPilierDeCompetenceAncien<TypeNetPilierDeCompetenceVLQAvant12_0_0> {
  QUORVEL_CLASSE(TNetPilierDeCompetenceVLQAvant12_0_0, TNetXiQdr)

 public:
  using TNetPilierDeCompetenceAncien::TNetPilierDeCompetenceAncien;

 protected:
  Cardinal PilierB2I() override;  // the pillar "INFCOM"
};

QUORVEL_NET_QDR_DISPOSITION_LECTURE(TNetElementPilierDeCompetenceVLQAvant11_0_0, TypeElementPilierDeCompetence,
                                    TypeNetElementPilierDeCompetenceVLQAvant11_0_0)
QUORVEL_NET_QDR_DISPOSITION_LECTURE(TNetElementPilierDeCompetenceVLQAvant12_0_0, TypeElementPilierDeCompetence,
                                    TypeNetElementPilierDeCompetenceVLQAvant12_0_0)
QUORVEL_NET_QDR_LECTURE(TNetElementPilierDeCompetenceZKTAvant17_0_0, TypeElementPilierDeCompetence,
                        TypeNetElementPilierDeCompetenceZKTAvant17_0_0)
QUORVEL_NET_QDR_DISPOSITION_LECTURE(TNetCompetenceVLQAvant11_0_0, TypeCompetence, TypeNetCompetenceVLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetCompetenceVLQAvant12_0_0, TypeCompetence, TypeNetCompetenceVLQAvant12_0_0)
QUORVEL_NET_QDR_LECTURE(TNetCompetenceZKTAvant17_0_0, TypeCompetence, TypeNetCompetenceZKTAvant17_0_0)
QUORVEL_NET_QDR_DISPOSITION_LECTURE(TNetRelationPalierPilierDeCompetenceZKTAvant17_0_0,
                                    TypeRelationPalierPilierDeCompetence,
                                    TypeNetRelationPalierPilierDeCompetenceZKTAvant17_0_0)

// ---- layout selection and registration ----

// The class of each table for a base (nil: the table is not registered).
TypeClasseNetXi ClasseNetPalier(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
TypeClasseNetXi ClasseNetPilierDeCompetence(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
TypeClasseNetXi ClasseNetElementPilierDeCompetence(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
TypeClasseNetXi ClasseNetCompetence(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
TypeClasseNetXi ClasseNetRelationPalierPilierDeCompetence(TypeProduitQuorvel AProduit,
                                                          const core::TypeVersion& AVersion);
TypeClasseNetXi ClasseNetSousItem(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);

objectdb::TNetXi* InstancierPalier(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierPilierDeCompetence(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierElementPilierDeCompetence(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierCompetence(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierRelationPalierPilierDeCompetence(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierSousItem(TNetBaseQdr& ANetBase);

// ---- service accessors ----

#define QUORVEL_GET_SERVICE_COMPETENCE_(Nom)                                                   \
  inline TRef<model::contracts::IService##Nom> GetService##Nom(const TBaseXi* ABaseXi) {        \
    return ServiceRecense<model::contracts::IService##Nom>(ABaseXi);                           \
  }
QUORVEL_GET_SERVICE_COMPETENCE_(Palier)
QUORVEL_GET_SERVICE_COMPETENCE_(PilierDeCompetence)
QUORVEL_GET_SERVICE_COMPETENCE_(RelationPalierPilierDeCompetence)
QUORVEL_GET_SERVICE_COMPETENCE_(ElementPilierDeCompetence)
QUORVEL_GET_SERVICE_COMPETENCE_(Competence)
QUORVEL_GET_SERVICE_COMPETENCE_(SousItem)
#undef QUORVEL_GET_SERVICE_COMPETENCE_

}  // namespace formats::shared
