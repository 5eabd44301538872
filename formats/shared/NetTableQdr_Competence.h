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
// Older layouts (read only; packed, little-endian; an ANSI string of width W
// is a length byte then W-1 Windows-1252 bytes; a short string of capacity
// N a 16-bit length then N UTF-16 units):
//   PILIER     VLQ <11.0.0 272 raw: Ident 0, Code W11 4, Libelle W256 15, filler 271
//              VLQ <12.0.0 544: Ident 0, Code(11) 4, Libelle(255) 28, Ordre 540
//   ELEMENT    VLQ <11.0.0 28 raw: Ident 0, IdentPilier 4, Ordre 8, CodeReference W12 12, IdentLibelle 24
//              VLQ <12.0.0.0 38: Ident 0, IdentPilier 4, Ordre 8, CodeReference(10) 12, IdentLibelle 34
//              ZKT <17.0.0.0 field by field: Ident, IdentPilier, Ordre, CodeReference, Libelle
//   COMPETENCE VLQ <11.0.0 28 raw: Ident 0, IdentElement 4, Ordre 8, CodeReference W12 12, IdentLibelle 24
//              VLQ <12.0.0 field by field: Ident, IdentElement, Ordre, CodeReference, Libelle, IDCompetence,
//                          Optionnel (dropped)
//              ZKT <17.0.0 field by field: Ident, IdentElement, IdentPalier (dropped), Ordre, CodeReference,
//                          Libelle, IdCompetence
//   RELATION   ZKT <17.0.0 12 raw: Ident 0, IdentPalier 4, IdentPilier 8
// The old layouts' labels lived in TEXTE (IdentLibelle).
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

#pragma pack(push, 1)
struct TypeNetPilierDeCompetenceVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 272;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<11> Code;
  TypeChaineAnsiAncienne<256> Libelle;
  core::Byte Bourrage = 0;
};
struct TypeNetPilierDeCompetenceVLQAvant12_0_0 {
  static constexpr Integer kTailleBrute = 544;
  Cardinal Ident = 0;
  TChaineCourteStockee<11> Code;
  TChaineCourteStockee<255> Libelle;
  Integer Ordre = 0;
};
// The elements and the competences of bases before 11.0.0 share a layout.
struct TypeNetReferentielVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 28;
  Cardinal Ident = 0;
  Cardinal IdentParent = 0;  // the old pillar, or the element
  Integer Ordre = 0;
  TypeChaineAnsiAncienne<12> CodeReference;
  Cardinal IdentLibelle = 0;
};
struct TypeNetElementPilierDeCompetenceVLQAvant12_0_0 {
  static constexpr Integer kTailleBrute = 38;
  Cardinal Ident = 0;
  Cardinal IdentPilierDeCompetence = 0;
  Integer Ordre = 0;
  TChaineCourteStockee<10> CodeReference;
  Cardinal IdentLibelle = 0;
};
struct TypeNetRelationPalierPilierDeCompetenceZKTAvant17_0_0 {
  static constexpr Integer kTailleBrute = 12;
  Cardinal Ident = 0;
  Cardinal IdentPalier = 0;
  Cardinal IdentPilierDeCompetence = 0;
};
#pragma pack(pop)
using TypeNetElementPilierDeCompetenceVLQAvant11_0_0 = TypeNetReferentielVLQAvant11_0_0;
using TypeNetCompetenceVLQAvant11_0_0 = TypeNetReferentielVLQAvant11_0_0;
QUORVEL_TAILLE_BRUTE(TypeNetPilierDeCompetenceVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetPilierDeCompetenceVLQAvant11_0_0, Code, 4);
QUORVEL_CHAMP_BRUT(TypeNetPilierDeCompetenceVLQAvant11_0_0, Libelle, 15);
QUORVEL_CHAMP_BRUT(TypeNetPilierDeCompetenceVLQAvant11_0_0, Bourrage, 271);
QUORVEL_DECRIRE_RECORD(TypeNetPilierDeCompetenceVLQAvant11_0_0, Ident, Code, Libelle, Bourrage)
QUORVEL_TAILLE_BRUTE(TypeNetPilierDeCompetenceVLQAvant12_0_0);
QUORVEL_CHAMP_BRUT(TypeNetPilierDeCompetenceVLQAvant12_0_0, Code, 4);
QUORVEL_CHAMP_BRUT(TypeNetPilierDeCompetenceVLQAvant12_0_0, Libelle, 28);
QUORVEL_CHAMP_BRUT(TypeNetPilierDeCompetenceVLQAvant12_0_0, Ordre, 540);
QUORVEL_DECRIRE_RECORD(TypeNetPilierDeCompetenceVLQAvant12_0_0, Ident, Code, Libelle, Ordre)
QUORVEL_TAILLE_BRUTE(TypeNetReferentielVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetReferentielVLQAvant11_0_0, Ordre, 8);
QUORVEL_CHAMP_BRUT(TypeNetReferentielVLQAvant11_0_0, CodeReference, 12);
QUORVEL_CHAMP_BRUT(TypeNetReferentielVLQAvant11_0_0, IdentLibelle, 24);
QUORVEL_DECRIRE_RECORD(TypeNetReferentielVLQAvant11_0_0, Ident, IdentParent, Ordre, CodeReference, IdentLibelle)
QUORVEL_TAILLE_BRUTE(TypeNetElementPilierDeCompetenceVLQAvant12_0_0);
QUORVEL_CHAMP_BRUT(TypeNetElementPilierDeCompetenceVLQAvant12_0_0, CodeReference, 12);
QUORVEL_CHAMP_BRUT(TypeNetElementPilierDeCompetenceVLQAvant12_0_0, IdentLibelle, 34);
QUORVEL_DECRIRE_RECORD(TypeNetElementPilierDeCompetenceVLQAvant12_0_0, Ident, IdentPilierDeCompetence, Ordre,
                       CodeReference, IdentLibelle)
QUORVEL_TAILLE_BRUTE(TypeNetRelationPalierPilierDeCompetenceZKTAvant17_0_0);
QUORVEL_DECRIRE_RECORD(TypeNetRelationPalierPilierDeCompetenceZKTAvant17_0_0, Ident, IdentPalier,
                       IdentPilierDeCompetence)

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

 protected:
  // The new information-technology pillar's number, 0 when there is none.
  virtual Cardinal PilierB2I() = 0;
};

class TNetPilierDeCompetenceVLQAvant11_0_0 : public TNetPilierDeCompetenceAncien<TypeNetPilierDeCompetenceVLQAvant11_0_0> {
  QUORVEL_CLASSE(TNetPilierDeCompetenceVLQAvant11_0_0, TNetXiQdr)

 public:
  using TNetPilierDeCompetenceAncien::TNetPilierDeCompetenceAncien;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetPilierDeCompetenceVLQAvant11_0_0& N,
                                                        TypePilierDeCompetence& X, TypeNetCommande) override;

 protected:
  Cardinal PilierB2I() override;  // created
};

class TNetPilierDeCompetenceVLQAvant12_0_0 : public TNetPilierDeCompetenceAncien<TypeNetPilierDeCompetenceVLQAvant12_0_0> {
  QUORVEL_CLASSE(TNetPilierDeCompetenceVLQAvant12_0_0, TNetXiQdr)

 public:
  using TNetPilierDeCompetenceAncien::TNetPilierDeCompetenceAncien;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetPilierDeCompetenceVLQAvant12_0_0& N,
                                                        TypePilierDeCompetence& X, TypeNetCommande) override;

 protected:
  Cardinal PilierB2I() override;  // the pillar "INFCOM"
};

QUORVEL_NET_QDR_LECTURE(TNetElementPilierDeCompetenceVLQAvant11_0_0, TypeElementPilierDeCompetence,
                        TypeNetElementPilierDeCompetenceVLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetElementPilierDeCompetenceVLQAvant12_0_0, TypeElementPilierDeCompetence,
                        TypeNetElementPilierDeCompetenceVLQAvant12_0_0)
QUORVEL_NET_QDR_LECTURE(TNetElementPilierDeCompetenceZKTAvant17_0_0, TypeElementPilierDeCompetence,
                        TypeNetElementPilierDeCompetenceZKTAvant17_0_0)
QUORVEL_NET_QDR_LECTURE(TNetCompetenceVLQAvant11_0_0, TypeCompetence, TypeNetCompetenceVLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetCompetenceVLQAvant12_0_0, TypeCompetence, TypeNetCompetenceVLQAvant12_0_0)
QUORVEL_NET_QDR_LECTURE(TNetCompetenceZKTAvant17_0_0, TypeCompetence, TypeNetCompetenceZKTAvant17_0_0)
QUORVEL_NET_QDR_LECTURE(TNetRelationPalierPilierDeCompetenceZKTAvant17_0_0, TypeRelationPalierPilierDeCompetence,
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
