#pragma once
// Competence pillars: the seven of the common core, known by their codes,
// and the school's own (origin OCPIL_Utilisateur). The special pillars are
// looked up by code, case, diacritics and surrounding blanks ignored; a
// "Est" test compares a number with the special pillar's number, so 0 is
// the B2I pillar of a base that has none. Every pillar may be changed and
// deleted.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

enum class TypeOrigineCreationPilier : Byte {
  OCPIL_Utilisateur,
  OCPIL_LVE_A2,
  OCPIL_LANGFRANC,
  OCPIL_MATH,
  OCPIL_INFCOM,
  OCPIL_HUMAN,
  OCPIL_CIVIQ,
  OCPIL_AUTOINI
};
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationPilier, OCPIL_Utilisateur, OCPIL_LVE_A2, OCPIL_LANGFRANC, OCPIL_MATH,
                     OCPIL_INFCOM, OCPIL_HUMAN, OCPIL_CIVIQ, OCPIL_AUTOINI)

struct TypePilierDeCompetence {
  Cardinal Ident = 0;
  TypeOrigineCreationPilier OrigineCreation = TypeOrigineCreationPilier::OCPIL_Utilisateur;
  String Code;
  String Libelle;
  String LibelleCourt;
  Integer Ordre = 0;
  bool SousItemAutorise = false;
  bool DepuisXML = false;
};
QUORVEL_DECRIRE_RECORD(TypePilierDeCompetence, Ident, OrigineCreation, Code, Libelle, LibelleCourt, Ordre,
                       SousItemAutorise, DepuisXML)

// The origin of an exact pillar code ("B2I Collège" and "B2I Lycée" are
// the B2I's too); any other code gives OCPIL_Utilisateur.
TypeOrigineCreationPilier OrigineCreationPilierDeCode(StringView ACode);

class TXiPilierDeCompetence_Base : public TXiConvention<TypePilierDeCompetence> {
 public:
  Cardinal NumeroArticleDOrdre(Integer AOrdre) {
    return NumeroArticleDe(FIndexParOrdre, &TypePilierDeCompetence::Ordre, AOrdre);
  }
  TIndex IndexParOrdre() const { return FIndexParOrdre; }

 protected:
  TIndex FIndexParOrdre = CreerIndexSuivant(Unique, {u"Ordre"});  // 2
};

class TXiPilierDeCompetence : public TXiPilierDeCompetence_Base {
 public:
  // Exact code, or with AAuxAccentsPre trimmed codes compared ignoring case and accents.
  Cardinal GetNumeroParCode(StringView ACode, bool AAuxAccentsPre);

  Cardinal GetNumeroLVEA2() { return GetNumeroParCode(u"LVE-A2", true); }
  Cardinal GetNumeroLangueFrancaise() { return GetNumeroParCode(u"LANGFRANC", true); }
  Cardinal GetNumeroMathEtCultureSc() { return GetNumeroParCode(u"MATH", true); }
  Cardinal GetNumeroB2I() { return GetNumeroParCode(u"INFCOM", true); }
  Cardinal GetNumeroCultureHumaniste() { return GetNumeroParCode(u"HUMAN", true); }
  Cardinal GetNumeroSocialesEtCiviques() { return GetNumeroParCode(u"CIVIQ", true); }
  Cardinal GetNumeroAutonomieEtInitiative() { return GetNumeroParCode(u"AUTOINI", true); }

  bool LePilierDeCompetenceEstLVEA2(Cardinal ANumero) { return ANumero == GetNumeroLVEA2(); }
  bool LePilierDeCompetenceEstLangueFrancaise(Cardinal ANumero) { return ANumero == GetNumeroLangueFrancaise(); }
  bool LePilierDeCompetenceEstMathEtCultureSc(Cardinal ANumero) { return ANumero == GetNumeroMathEtCultureSc(); }
  bool LePilierDeCompetenceEstB2I(Cardinal ANumero) { return ANumero == GetNumeroB2I(); }
  bool LePilierDeCompetenceEstCultureHumaniste(Cardinal ANumero) { return ANumero == GetNumeroCultureHumaniste(); }
  bool LePilierDeCompetenceEstSocialesEtCiviques(Cardinal ANumero) { return ANumero == GetNumeroSocialesEtCiviques(); }
  bool LePilierDeCompetenceEstAutonomieEtInitiative(Cardinal ANumero) {
    return ANumero == GetNumeroAutonomieEtInitiative();
  }
  // The row exists and a user made it.
  bool LePilierDeCompetenceEstUnPilierPerso(Cardinal ANumero) const;
  bool LePilierEstUnPilierDuSocleCommun(Cardinal ANumero) const { return !LePilierDeCompetenceEstUnPilierPerso(ANumero); }
  bool LePilierEstEditable(Cardinal) const { return true; }
  bool EstModifiable(Cardinal ANumero) override { return LePilierEstEditable(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return LePilierEstEditable(ANumero); }

  Integer GetDefautPourcentageItems(Cardinal ANumeroPilier) { return LePilierDeCompetenceEstB2I(ANumeroPilier) ? 80 : 50; }
  Integer GetDefautPourcentageItemsParElementPilier(Cardinal ANumeroPilier) {
    return LePilierDeCompetenceEstB2I(ANumeroPilier) ? 50 : 0;
  }
  // One letter per common-core pillar; empty for a missing or a school's own pillar.
  String GetPrefixePilierNumero(Cardinal ANumeroPilier);

  // The seven common-core pillars found, in the college's order.
  TCardinalDynArray NumerosArticlesParDefautDeNiveauCollege();
  // The B2I pillar alone, when there is one.
  TCardinalDynArray NumerosArticlesParDefautDeNiveauLycee();
  TCardinalDynArray NumerosArticlesTriesParOrdre() { return FIndexParOrdre->NumerosArticles(); }
  TCardinalDynArray NumerosArticlesPiliersPersos();
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypePilierDeCompetence);
