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
// Older layouts, read only, each its differences from the next: the raw
// ones (this product's before 11.0.0 and 12.0.0, the timetabling product's
// links before 17.0.0) and, from the current layouts, those that travel
// field by field (their dropped fields are read past). The old labels lived
// in TEXTE (IdentLibelle).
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

QUORVEL_TABLES_DU_MODELE(Competence, ElementPilierDeCompetence, Palier, PilierDeCompetence,
                         RelationPalierPilierDeCompetence, SousItem)
QUORVEL_TYPES_PARTAGES(TypeOrigineCreationPilier)

// ---- current layouts ----

namespace competence {
QUORVEL_CHAMPS_NET(Ident, Code, Libelle, Ordre, IdentPilierDeCompetence, IdentPalier, IdentElementPilierDeCompetence,
                   CodeReference, IdentLibelle, NumeroPalier, NumeroPilierDeCompetence, NumeroElementPilierDeCompetence)
QUORVEL_CHAMPS_NET(EquivalenceCadreEuropeen, DepuisXML, OrigineCreation, LibelleCourt, SousItemAutorise, IdCompetence,
                   IDCompetence, Optionnel, LectureSeule, AvecSousItems, AvecValidationDomaine, ReferenceBO,
                   IdentCompetence, NumeroCompetence, NumeroProfesseur, NumeroPersonnel, EstReferenceParBO, IdSousItem)
using TFlag = TBooleenStocke;
// The required stage, pillar and element the layouts refer to.
using TPalierRequis = IdentPalier<Cardinal, TReferenceRequise<NumeroPalier<>, TXiPalier>>;
using TPilierRequis =
    IdentPilierDeCompetence<Cardinal, TReferenceRequise<NumeroPilierDeCompetence<>, TXiPilierDeCompetence>>;
using TElementRequis =
    IdentElementPilierDeCompetence<Cardinal,
                                   TReferenceRequise<NumeroElementPilierDeCompetence<>, TXiElementPilierDeCompetence>>;
}  // namespace competence

// Field by field, with their declared sizes.
struct TypeNetPalier
    : TDispositionNetParChamps<21, competence::Ident<Cardinal>, competence::Libelle<String>, competence::Code<String>,
                               competence::Ordre<Integer>, competence::EquivalenceCadreEuropeen<String>,
                               competence::DepuisXML<competence::TFlag>> {};
struct TypeNetPilierDeCompetence
    : TDispositionNetParChamps<26, competence::Ident<Cardinal>, competence::OrigineCreation<Cardinal, TOrigineOctetBas>,
                               competence::Code<String>, competence::Libelle<String>, competence::LibelleCourt<String>,
                               competence::Ordre<Integer>, competence::SousItemAutorise<competence::TFlag>,
                               competence::DepuisXML<competence::TFlag>> {};
struct TypeNetElementPilierDeCompetence
    : TDispositionNetParChamps<25, competence::Ident<Cardinal>, competence::TPilierRequis, competence::TPalierRequis,
                               competence::Ordre<Integer>, competence::CodeReference<String>,
                               competence::Libelle<String>, competence::DepuisXML<competence::TFlag>> {};
struct TypeNetCompetence
    : TDispositionNetParChamps<25, competence::Ident<Cardinal>, competence::TElementRequis, competence::Ordre<Integer>,
                               competence::CodeReference<String>, competence::Libelle<String>,
                               competence::IdCompetence<String>, competence::DepuisXML<competence::TFlag>> {};
struct TypeNetRelationPalierPilierDeCompetence
    : TDispositionNetParChamps<20, competence::Ident<Cardinal>, competence::TPalierRequis, competence::TPilierRequis,
                               competence::LectureSeule<competence::TFlag>,
                               competence::AvecSousItems<competence::TFlag>,
                               competence::AvecValidationDomaine<competence::TFlag>, competence::ReferenceBO<String>,
                               competence::DepuisXML<competence::TFlag>> {};
// The teacher and staff member as the article numbers they are; the
// competence may be 0.
struct TypeNetSousItem
    : TDispositionNetParChamps<
          35, competence::Ident<Cardinal>,
          competence::IdentCompetence<Cardinal, TReference<competence::NumeroCompetence<>, TXiCompetence, false>>,
          competence::Libelle<String>, competence::Code<String>, competence::NumeroProfesseur<Cardinal>,
          competence::NumeroPersonnel<Cardinal>, competence::EstReferenceParBO<competence::TFlag>,
          competence::Ordre<Integer>, competence::Optionnel<competence::TFlag>, competence::IdSousItem<String>,
          competence::DepuisXML<competence::TFlag>> {};

namespace competence {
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
// Once a competence's label is read: its national identifier by that label,
// through "CompetenceAvantVlq11". Without the converter the label cannot be
// told: the row is refused as an unknown one would be.
void IdCompetenceDuLibelle(const TNetXiQdr& ANet, TypeCompetence& X);
template <void (*AEnSuite)(const TNetXiQdr&, TypePilierDeCompetence&)>
using TCodePilier = TEnDernier<TPuis<TCopie, AEnSuite>>;
template <class Ligne, void (*AEnSuite)(const TNetXiQdr&, Ligne&)>
using TLibelleAncien = TPuis<TLecturePar<Libelle<>, &TexteAncien>, AEnSuite>;
}  // namespace competence

// This product's before 12.0.0, then before 11.0.0.
struct TypeNetPilierDeCompetenceVLQAvant12_0_0
    : TAvantBrut<
          TypeNetPilierDeCompetence, 544,
          TRetireNonLu<competence::OrigineCreation<>, competence::LibelleCourt<>, competence::SousItemAutorise<>,
                       competence::DepuisXML<>>,
          TRetype<competence::Code<TChaineCourteStockee<11>, competence::TCodePilier<&competence::PilierAvantVlq12>>>,
          TRetype<competence::Libelle<TChaineCourteStockee<255>, TCopie>>> {};
struct TypeNetPilierDeCompetenceVLQAvant11_0_0
    : TAvant<TypeNetPilierDeCompetenceVLQAvant12_0_0, 272,
             TRetype<competence::Code<TTexteAnsi<11>, competence::TCodePilier<&competence::PilierAvantVlq11>>>,
             TRetype<competence::Libelle<TTexteAnsi<256>, TCopie>>, TRetire<competence::Ordre<>>, TAligne> {};

// The same; an element names an old pillar and comes from the framework file.
struct TypeNetElementPilierDeCompetenceVLQAvant12_0_0
    : TAvantBrut<
          TypeNetElementPilierDeCompetence, 38,
          TAutreRegle<competence::IdentPilierDeCompetence<>, TLuPar<&competence::PilierEtPalierDAncienPilier>>,
          TRetireNonLu<competence::IdentPalier<>>,
          TAutreRegle<competence::Ordre<>, TLuPar<&competence::OrdreLibreDessous>>,
          TRetype<competence::CodeReference<TChaineCourteStockee<10>, TCopie>>,
          TRemplace<competence::Libelle<>,
                    competence::IdentLibelle<Cardinal, TLecturePar<competence::Libelle<>, &competence::TexteAncien>>>,
          TManque<competence::DepuisXML<bool, TVaut<true>>>> {};
// Its order kept as it is.
struct TypeNetElementPilierDeCompetenceVLQAvant11_0_0
    : TAvant<TypeNetElementPilierDeCompetenceVLQAvant12_0_0, 28, TAutreRegle<competence::Ordre<>, TCopie>,
             TRetype<competence::CodeReference<TTexteAnsi<12>, TCopie>>> {};

// The timetabling product's before 17.0.0: no option, no reference text.
struct TypeNetRelationPalierPilierDeCompetenceZKTAvant17_0_0
    : TAvantBrut<TypeNetRelationPalierPilierDeCompetence, 12,
                 TManque<competence::LectureSeule<bool, TVaut<false>>, competence::AvecSousItems<bool, TVaut<false>>,
                         competence::AvecValidationDomaine<bool, TVaut<false>>, competence::ReferenceBO<String>,
                         competence::DepuisXML<bool, TVaut<true>>>> {};

// The field-by-field layouts, read from the framework file: the
// timetabling product's element before 17.0.0 names no stage (the stage
// import gives it the college one).
struct TypeNetElementPilierDeCompetenceZKTAvant17_0_0
    : TAvant<TypeNetElementPilierDeCompetence, 20,
             TManque<competence::IdentPalier<Cardinal, TIgnore>, competence::NumeroPalier<Cardinal, TVaut<Cardinal{0}>>,
                     competence::DepuisXML<bool, TVaut<true>>>> {};
// This product's competence before 12.0.0: an optional flag, not read.
struct TypeNetCompetenceVLQAvant12_0_0
    : TAvant<TypeNetCompetence, 25,
             TRemplace<competence::IdCompetence<>,
                       competence::IDCompetence<String, TCopieVers<competence::IdCompetence<>>>>,
             TRemplace<competence::DepuisXML<>, competence::Optionnel<competence::TFlag>>,
             TManque<competence::DepuisXML<bool, TVaut<true>>>> {};
// Before 11.0.0: the label in TEXTE, which gives the national identifier;
// the row's XML origin left alone.
struct TypeNetCompetenceVLQAvant11_0_0
    : TAvantBrut<
          TypeNetCompetenceVLQAvant12_0_0, 28, TRetireNonLu<competence::IDCompetence<>, competence::Optionnel<>>,
          TManque<competence::DepuisXML<bool, TIgnore>>, TRetype<competence::CodeReference<TTexteAnsi<12>, TCopie>>,
          TRemplace<competence::Libelle<>,
                    competence::IdentLibelle<
                        Cardinal, competence::TLibelleAncien<TypeCompetence, &competence::IdCompetenceDuLibelle>>>> {};
// The timetabling product's before 17.0.0: a stage, not read.
struct TypeNetCompetenceZKTAvant17_0_0
    : TAvant<TypeNetCompetence, 28,
             TAjouteApres<competence::IdentElementPilierDeCompetence<>, competence::IdentPalier<Cardinal>>,
             TManque<competence::DepuisXML<bool, TVaut<true>>>> {};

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

QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetPalier, TypePalier, TypeNetPalier)
QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetPilierDeCompetence, TypePilierDeCompetence, TypeNetPilierDeCompetence)
QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetSousItem, TypeSousItem, TypeNetSousItem)

// The old pillar layouts: their reading is framed by the re-keying.
// CreeB2I: the new information-technology pillar is created (before
// 11.0.0); otherwise it is the pillar "INFCOM".
template <class Stocke, bool CreeB2I>
class TNetPilierDeCompetenceAncien : public TNetXiQdrDisposition<TypePilierDeCompetence, Stocke, false> {
 public:
  using TNetXiQdrDisposition<TypePilierDeCompetence, Stocke, false>::TNetXiQdrDisposition;
  // Imports the stages from the national framework file (its failure
  // reaches the reading of the item).
  void FaireAvantLectureDonnee(TRef<core::IErreur>& AErreur) override;
  // Fills "PiliersAvantVlq12"; no initial-row manager runs.
  void FaireApresLectureDonnee(TRef<core::IErreur>& AErreur) override;

 private:
  // The new information-technology pillar's number, 0 when there is none.
  Cardinal PilierB2I();
};
QUORVEL_NET_QDR_CLASSE(TNetPilierDeCompetenceVLQAvant11_0_0,
                       TNetPilierDeCompetenceAncien<TypeNetPilierDeCompetenceVLQAvant11_0_0, true>)
QUORVEL_NET_QDR_CLASSE(TNetPilierDeCompetenceVLQAvant12_0_0,
                       TNetPilierDeCompetenceAncien<TypeNetPilierDeCompetenceVLQAvant12_0_0, false>)

QUORVEL_NET_QDR_CLASSES(ElementPilierDeCompetence, VLQAvant11_0_0, VLQAvant12_0_0, ZKTAvant17_0_0)
QUORVEL_NET_QDR_CLASSES(Competence, VLQAvant11_0_0, VLQAvant12_0_0, ZKTAvant17_0_0)
QUORVEL_NET_QDR_CLASSES(RelationPalierPilierDeCompetence, ZKTAvant17_0_0)

// ---- layout selection and registration ----

// The class of each table for a base (nil: the table is not registered).
QUORVEL_TABLES_SELON(Palier, PilierDeCompetence, ElementPilierDeCompetence, Competence,
                     RelationPalierPilierDeCompetence, SousItem)

}  // namespace formats::shared
