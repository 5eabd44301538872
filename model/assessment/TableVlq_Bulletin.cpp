#include "model/assessment/TableVlq_Bulletin.h"

#include "core/ChainesRessources.h"
#include "core/Traduction.h"

namespace model::assessment {
namespace {

using core::kModuleProgramme;
using core::TRessourceChaine;
using AG = TypeAppreciationGenerale;
using CO = TypeGenreOrientation;

const TRessourceChaine RS_TitreParDefaut = core::DeclarerRessourceChaine(
    {kModuleProgramme, 61241, u"TableVlq_Bulletin_RS_TitreParDefaut", u"Bulletin du <<P\u00E9riode>>"});
const TRessourceChaine RS_CommentaireBul =
    core::DeclarerRessourceChaine({kModuleProgramme, 61242, u"TableVlq_Bulletin_RS_CommentaireBul", u"Commentaire"});

// Texts for the keys when no language module gives one; any text will do as
// long as it stays the same from one load to the next.
struct TypeTexteParDefaut {
  const char16_t* Cle;
  const char16_t* Texte;
};
constexpr TypeTexteParDefaut kTextesParDefaut[] = {
    {kCleBulletinStandard, u"Standard"},
    {u"VlqBulletinAppreciations", u"Appr\u00E9ciations"},
    {u"VlqBulletinProgression", u"Progression"},
    {u"VlqBulletinConseils", u"Conseils"},
    {u"VlqBulletinAssiduite", u"Assiduit\u00E9"},
    {u"VlqBulletinAutonomie", u"Autonomie"},
    {u"VlqBulletinAppreciationGlobale", u"Appr\u00E9ciation globale"},
    {u"VlqBulletinAppreciationDuCPE", u"Appr\u00E9ciation du CPE"},
    {u"VlqBulletinCommentaire1", u"Commentaire 1"},
    {u"VlqBulletinCommentaire2", u"Commentaire 2"},
    {u"VlqBulletinMention", u"Mention"},
    {u"VlqBulletinResponsable", u"Le Chef d'\u00E9tablissement"},
    {u"VlqBulletinEntete", u"\u00C9tablissement"},
    {u"VlqBulletinAttestationSecuriteASSR1", u"Attestation scolaire de s\u00E9curit\u00E9 routi\u00E8re"},
    {u"VlqBulletinB2I", u"Brevet informatique et internet"},
    {u"VlqBulletinAFPS", u"Attestation de formation aux premiers secours"},
};
[[maybe_unused]] const bool kTextesDeclares = [] {
  for (const auto& t : kTextesParDefaut) core::DeclarerTexteParDefaut(t.Cle, t.Texte);
  return true;
}();

void Intituler(TypeIntituleBulletin& AIntitule, const String& ATexte, bool AAffiche) {
  AIntitule.IntituleBulletin = ATexte;  // cut to 127
  AIntitule.Affiche = AAffiche;
}

}  // namespace

const core::TDescriptionType& QuorvelDescriptionDe(TypeBulletin*) {
  static const core::TDescriptionType d = [] {
    core::TDescriptionType r = core::description::Record("TypeBulletin", sizeof(TypeBulletin));
#define QUORVEL_CHAMP(N) ChampDecrit(u"" #N, &TypeBulletin::N)
    r.Champs = {QUORVEL_CHAMP(Ident),
                QUORVEL_CHAMP(Nom),
                QUORVEL_CHAMP(Titre),
                QUORVEL_CHAMP(AfficherEnTete),
                QUORVEL_CHAMP(NomEntete),
                QUORVEL_CHAMP(AfficherNaissance),
                QUORVEL_CHAMP(Afficher2ndPrenom),
                QUORVEL_CHAMP(AfficherNoNational),
                QUORVEL_CHAMP(AfficherPhotoEleve),
                QUORVEL_CHAMP(AfficherRegime),
                QUORVEL_CHAMP(AfficherRedoublant),
                QUORVEL_CHAMP(AfficherEtabPrecedent),
                QUORVEL_CHAMP(AfficherEffectif),
                QUORVEL_CHAMP(AfficherMEF),
                QUORVEL_CHAMP(AfficherProfPrincipal),
                QUORVEL_CHAMP(AfficherDateConseil),
                QUORVEL_CHAMP(AfficherDestinataire),
                QUORVEL_CHAMP(DestinataireNomPlusPrenom),
                QUORVEL_CHAMP(DestinataireFormatEnveloppe),
                QUORVEL_CHAMP(AfficherAdresseEnvoi),
                QUORVEL_CHAMP(AfficherDateDuJour),
                QUORVEL_CHAMP(AfficherMention),
                QUORVEL_CHAMP(TexteMention),
                QUORVEL_CHAMP(AjoutMentionNoDePage),
                QUORVEL_CHAMP(AfficherVolumeHoraire),
                QUORVEL_CHAMP(AfficherCoefficient),
                QUORVEL_CHAMP(AfficherNombreDevoirs),
                QUORVEL_CHAMP(AfficherMoyenneEleve),
                QUORVEL_CHAMP(GriserLaColonne),
                QUORVEL_CHAMP(AfficherMoyenneEleveEnGras),
                QUORVEL_CHAMP(AfficherNbPointsEleve),
                QUORVEL_CHAMP(AfficherMoyenneClasse),
                QUORVEL_CHAMP(AfficherMoyenneInfSup),
                QUORVEL_CHAMP(AfficherRappelMoyenne),
                QUORVEL_CHAMP(AfficherMoyenneAnnuelle),
                QUORVEL_CHAMP(AfficherClassementEleve),
                QUORVEL_CHAMP(EvolutionEleve),
                QUORVEL_CHAMP(AfficherMoyenneGenerale),
                QUORVEL_CHAMP(Appreciations),
                QUORVEL_CHAMP(NombreAppreciations),
                QUORVEL_CHAMP(AfficherMoyenneSupInf_Classe),
                QUORVEL_CHAMP(AfficherRepartitionMoyenne_Classe),
                QUORVEL_CHAMP(AfficherAbsences_Entete),
                QUORVEL_CHAMP(AfficherAbsences_Pied),
                QUORVEL_CHAMP(PreciserAbsencesInjustifiees_Entete),
                QUORVEL_CHAMP(AfficherAbsencesInjustifiees_Pied),
                QUORVEL_CHAMP(AfficherRetards_Entete),
                QUORVEL_CHAMP(AfficherRetards_Pied),
                QUORVEL_CHAMP(AfficherCadreAdresse),
                QUORVEL_CHAMP(PreciserRetardsInjustifies_Pied),
                QUORVEL_CHAMP(AfficherHCoursManquees_Entete),
                QUORVEL_CHAMP(AfficherHCoursManquees_Pied),
                QUORVEL_CHAMP(ParamAffPunitions),
                QUORVEL_CHAMP(ParamAffSanctions),
                QUORVEL_CHAMP(OrientationVisible),
                QUORVEL_CHAMP(AppreciationsGenerales),
                QUORVEL_CHAMP(NombreAppreciationsGenerales),
                QUORVEL_CHAMP(ASSR),
                QUORVEL_CHAMP(B2I),
                QUORVEL_CHAMP(AFPS),
                QUORVEL_CHAMP(AffichageCompetence),
                QUORVEL_CHAMP(AfficherResponsable),
                QUORVEL_CHAMP(NomSignataire),
                QUORVEL_CHAMP(AfficherSignature),
                QUORVEL_CHAMP(AffichageAbsenceBulletinClasse),
                QUORVEL_CHAMP(OrientationPortrait),
                QUORVEL_CHAMP(EsthetiqueBulletin)};
#undef QUORVEL_CHAMP
    return r;
  }();
  return d;
}

void TXiBulletin::InitialiserArticle(TypeBulletin& B) {
  ViderArticle(B);
  B.Titre = core::ChargerChaine(RS_TitreParDefaut);
  B.AfficherEnTete = B.AfficherNaissance = B.AfficherEffectif = B.AfficherProfPrincipal = true;
  B.DestinataireFormatEnveloppe = true;
  B.AfficherDestinataire = TypeAffichageDestinataire::AD_AfficherAdresse;
  B.EvolutionEleve = TypeEvolutionEleve{};
  B.AfficherMoyenneEleve = B.AfficherMoyenneClasse = B.AfficherMoyenneEleveEnGras = B.AfficherMoyenneGenerale = true;

  B.NombreAppreciations = 3;
  Intituler(B.Appreciations[0], core::Traduire(u"VlqBulletinAppreciations"), true);
  Intituler(B.Appreciations[1], core::Traduire(u"VlqBulletinProgression"), false);
  Intituler(B.Appreciations[2], core::Traduire(u"VlqBulletinConseils"), false);
  B.AfficherAbsences_Pied = B.AfficherRetards_Pied = true;

  for (CO o : {CO::CO_DemandeFamilleT2, CO::CO_DemandeFamilleT3, CO::CO_AvisConseil, CO::CO_DecisionConseil})
    B.OrientationVisible[o] = true;

  B.NombreAppreciationsGenerales = 3;
  const struct {
    AG Genre;
    String Titre;
  } generales[] = {
      {AG::AG_Assiduite, core::Traduire(u"VlqBulletinAssiduite")},
      {AG::AG_Autonomie, core::Traduire(u"VlqBulletinAutonomie")},
      {AG::AG_Globale, core::Traduire(u"VlqBulletinAppreciationGlobale")},
      {AG::AG_CPE, core::Traduire(u"VlqBulletinAppreciationDuCPE")},
      {AG::AG_Commentaire1, core::Traduire(u"VlqBulletinCommentaire1")},
      {AG::AG_Commentaire2, core::Traduire(u"VlqBulletinCommentaire2")},
      {AG::AG_Commentaire3, core::ChargerChaine(RS_CommentaireBul)},
      {AG::AG_Mention, core::Traduire(u"VlqBulletinMention")},
  };
  for (const auto& g : generales)
    Intituler(B.AppreciationsGenerales[g.Genre], g.Titre, g.Genre == AG::AG_Globale || g.Genre == AG::AG_CPE);

  B.OrientationPortrait = true;
  B.NomSignataire = core::Traduire(u"VlqBulletinResponsable");
  B.NomEntete = core::Traduire(u"VlqBulletinEntete");
  Intituler(B.ASSR, core::Traduire(u"VlqBulletinAttestationSecuriteASSR1"), false);
  Intituler(B.B2I, core::Traduire(u"VlqBulletinB2I"), false);
  Intituler(B.AFPS, core::Traduire(u"VlqBulletinAFPS"), false);
  B.AffichageCompetence.AfficherPilier = TypeTableauAffichagePiliers{};
  for (TypeEsthetiqueBulletin& e : B.EsthetiqueBulletin.Elements) e = {false, kCouleurFondBlocParDefaut};
}

}  // namespace model::assessment

QUORVEL_TABLE_SEULE_INSTANCIEE(model::assessment::TypeBulletin);
