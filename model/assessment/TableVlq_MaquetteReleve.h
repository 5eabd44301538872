#pragma once
// The grade-report templates: the layouts of the interim statement of marks
// that each class names. The standard template (FNumeroStandard, a new
// class's default) is the one row neither modifiable nor deletable; it is
// not forgotten when the table is emptied, only replaced by the next
// declaration.
#include "model/assessment/Type_Bulletin.h"

namespace model::assessment {

struct TypeMaquetteReleve {
  Cardinal Ident = 0;
  TypeChaineCourte16 Libelle;
  TypeChaineCourte40 TitreReleve;
  bool AfficherEnteteEtablissement = false;
  TypeChaineCourte30 NomEntete;
  bool AfficherNaissance = false;
  bool AfficherRegime = false;
  bool AfficherEtabPrecedent = false;
  bool AfficherPhotoEleve = false;
  bool AfficherNoNational = false;
  bool AfficherRedoublant = false;
  bool AfficherEffectif = false;
  bool AfficherMEF = false;
  bool AfficherDate = false;
  bool AfficherProfPrincipal = false;
  bool AfficherConseilDeClasse = false;
  bool AfficherCadreAdresse = false;
  TypeAffichageDestinataire AfficherDestinataire = TypeAffichageDestinataire::AD_NePasAfficher;
  bool DestinataireFormatEnveloppe = false;
  bool DestinataireNomPlusPrenom = false;
  bool Afficher2ndPrenom = false;
  bool AfficherMention = false;
  TypeChaineCourte40 TexteMention;
  bool AjoutMentionNoDePage = false;
  bool AfficherCommentaire = false;
  bool AfficherCoefficients = false;
  bool AfficherDateDevoir = false;
  bool AfficherMoyenneGenerale = false;
  bool AfficherMoyenneClasse = false;
  bool AfficherClassement = false;
  bool AfficherMoyenneDevoirs = false;
  bool AfficheMoyennesInfEtSup = false;
  bool AfficheMoyennesAnneeEtPeriode = false;
  bool AfficherAppreciations = false;
  bool AfficherAppreciationParSousService = false;
  bool AfficherAbsence = false;
  bool AfficherHCoursManquees = false;
  bool AfficherAbsenceInjustifiees = false;
  bool AfficherRetard = false;
  bool AfficherPunition = false;
  bool AfficherSanction = false;
  bool AfficherAppreciationPiedDeReleve = false;
  bool AppliquerOrdreMatiereBulletin = false;
  bool AfficherSignature = false;
  bool AfficherNomSignataire = false;
  bool OrientationPortrait = false;
  TypeChaineCourte40 NomSignataire;
  TypeParamEsthetiqueReleve EsthetiqueReleve{};
};
QUORVEL_DECRIRE_RECORD(TypeMaquetteReleve, Ident, Libelle, TitreReleve, AfficherEnteteEtablissement, NomEntete,
                       AfficherNaissance, AfficherRegime, AfficherEtabPrecedent, AfficherPhotoEleve,
                       AfficherNoNational, AfficherRedoublant, AfficherEffectif, AfficherMEF, AfficherDate,
                       AfficherProfPrincipal, AfficherConseilDeClasse, AfficherCadreAdresse, AfficherDestinataire,
                       DestinataireFormatEnveloppe, DestinataireNomPlusPrenom, Afficher2ndPrenom, AfficherMention,
                       TexteMention, AjoutMentionNoDePage, AfficherCommentaire, AfficherCoefficients,
                       AfficherDateDevoir, AfficherMoyenneGenerale, AfficherMoyenneClasse, AfficherClassement,
                       AfficherMoyenneDevoirs, AfficheMoyennesInfEtSup, AfficheMoyennesAnneeEtPeriode,
                       AfficherAppreciations, AfficherAppreciationParSousService, AfficherAbsence,
                       AfficherHCoursManquees, AfficherAbsenceInjustifiees, AfficherRetard, AfficherPunition,
                       AfficherSanction, AfficherAppreciationPiedDeReleve, AppliquerOrdreMatiereBulletin,
                       AfficherSignature, AfficherNomSignataire, OrientationPortrait, NomSignataire,
                       EsthetiqueReleve)

class TXiMaquetteReleve_Base : public TXiConvention<TypeMaquetteReleve> {
 public:
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte16& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeMaquetteReleve::Libelle, ALibelle);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

class TXiMaquetteReleve : public TAvecNumeroStandard<TXiMaquetteReleve_Base> {
 public:
  // The layout a new template starts from (see the .cpp).
  void InitialiserArticle(TypeMaquetteReleve& AMaquette) override;
  bool EstModifiable(Cardinal ANumero) override { return !EstLeStandard(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstLeStandard(ANumero); }
};

// The key of the standard template's label, which the initial-row step
// translates and cuts to the label's 16 units.
inline constexpr const char16_t* kCleMaquetteReleveStandard = u"VlqMaquetteReleveStandard";

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeMaquetteReleve);
