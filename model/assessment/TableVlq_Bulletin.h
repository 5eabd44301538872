#pragma once
// The report-card models: each row is a named layout of a period report
// card. A period-class link names one (its default is FNumeroStandard). The
// standard model is registered after each load, both as a built-in row (so
// neither modifiable nor deletable) and as FNumeroStandard; emptying the
// table forgets both until the next declaration.
#include "model/assessment/Type_Bulletin.h"

namespace model::assessment {

struct TypeBulletin {
  Cardinal Ident = 0;
  TypeChaineCourte20 Nom;
  TypeChaineCourte40 Titre;
  bool AfficherEnTete = false;
  TypeChaineCourte30 NomEntete;
  bool AfficherNaissance = false;
  bool Afficher2ndPrenom = false;
  bool AfficherNoNational = false;
  bool AfficherPhotoEleve = false;
  bool AfficherRegime = false;
  bool AfficherRedoublant = false;
  bool AfficherEtabPrecedent = false;
  bool AfficherEffectif = false;
  bool AfficherMEF = false;
  bool AfficherProfPrincipal = false;
  bool AfficherDateConseil = false;
  TypeAffichageDestinataire AfficherDestinataire = TypeAffichageDestinataire::AD_NePasAfficher;
  bool DestinataireNomPlusPrenom = false;
  bool DestinataireFormatEnveloppe = false;
  bool AfficherAdresseEnvoi = false;
  bool AfficherDateDuJour = false;
  bool AfficherMention = false;
  TypeChaineCourte40 TexteMention;
  bool AjoutMentionNoDePage = false;
  bool AfficherVolumeHoraire = false;
  bool AfficherCoefficient = false;
  bool AfficherNombreDevoirs = false;
  bool AfficherMoyenneEleve = false;
  bool GriserLaColonne = false;
  bool AfficherMoyenneEleveEnGras = false;
  bool AfficherNbPointsEleve = false;
  bool AfficherMoyenneClasse = false;
  bool AfficherMoyenneInfSup = false;
  bool AfficherRappelMoyenne = false;
  bool AfficherMoyenneAnnuelle = false;
  bool AfficherClassementEleve = false;
  TypeEvolutionEleve EvolutionEleve;
  bool AfficherMoyenneGenerale = false;
  TypeTableauAppreciationsProfesseurs Appreciations{};
  Cardinal NombreAppreciations = 0;
  bool AfficherMoyenneSupInf_Classe = false;
  bool AfficherRepartitionMoyenne_Classe = false;
  bool AfficherAbsences_Entete = false;
  bool AfficherAbsences_Pied = false;
  bool PreciserAbsencesInjustifiees_Entete = false;
  bool AfficherAbsencesInjustifiees_Pied = false;
  bool AfficherRetards_Entete = false;
  bool AfficherRetards_Pied = false;
  bool AfficherCadreAdresse = false;
  bool PreciserRetardsInjustifies_Pied = false;
  bool AfficherHCoursManquees_Entete = false;
  bool AfficherHCoursManquees_Pied = false;
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  TypeTableauVisibiliteOrientation OrientationVisible{};
  TypeTableauAppreciationsGenerales AppreciationsGenerales{};
  Cardinal NombreAppreciationsGenerales = 0;
  TypeIntituleBulletin ASSR;
  TypeIntituleBulletin B2I;
  TypeIntituleBulletin AFPS;
  TypeAffichageCompetence AffichageCompetence;
  bool AfficherResponsable = false;
  TypeChaineCourte40 NomSignataire;
  bool AfficherSignature = false;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  bool OrientationPortrait = false;
  TypeParamEsthetiqueBulletin EsthetiqueBulletin{};
};
// Written out in the .cpp: the row has more fields than the record macro takes.
const core::TDescriptionType& QuorvelDescriptionDe(TypeBulletin*);

class TXiBulletin_Base : public TXiConvention<TypeBulletin> {
 public:
  Cardinal NumeroArticleDeNom(const TypeChaineCourte20& ANom) {
    return NumeroArticleDe(FIndexParNom, &TypeBulletin::Nom, ANom);
  }
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});  // 2
};

class TXiBulletin : public TAvecNumeroStandard<TAvecArticlesPreExistants<TXiBulletin_Base>> {
 public:
  // The layout a new model starts from (see the .cpp): the titles come from
  // the translation dictionary or the unit's resource strings, each cut to
  // its field.
  void InitialiserArticle(TypeBulletin& ABulletin) override;
  void Vider() override {
    TAvecNumeroStandard::Vider();
    FNumeroStandard = 0;
  }
};

// The key of the standard model's name, which the initial-row step translates.
inline constexpr const char16_t* kCleBulletinStandard = u"VlqBulletinStandard";

}  // namespace model::assessment

QUORVEL_TABLE_SEULE_EXTERNE(model::assessment::TypeBulletin);
