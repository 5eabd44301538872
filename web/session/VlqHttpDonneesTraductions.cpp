#include "web/session/VlqHttpDonneesTraductions.h"

#include <span>

#include "web/pages/THttpDonneesPageCommune.h"
#include "core/Traduction.h"
#include "model/shared/Type_EvaluationCompetence.h"
#include "web/session/VlqHttpDonneesPage.h"

namespace web::session {

using core::String;
using core::StringView;
using web::protocol::TXmlDonneesProduit;

namespace {

// A text is a dictionary key, or a fixed text of the program.
struct TypeTexte {
  const char16_t* Nom;
  const char16_t* Texte;
  bool Fixe = false;
};

void Ecrire(TNoeudXml ANoeud, StringView ANom, const String& ATexte) { TXmlDonneesProduit::CreerString(ANoeud, ANom, ATexte); }

void EcrireTextes(TNoeudXml ANoeud, std::span<const TypeTexte> ATextes) {
  for (const auto& t : ATextes) Ecrire(ANoeud, t.Nom, t.Fixe ? String(t.Texte) : core::Traduire(t.Texte));
}

// Many nodes of one name, each from a dictionary key.
void EcrireListe(TNoeudXml ANoeud, StringView ANom, std::initializer_list<const char16_t*> ACles) {
  for (const char16_t* c : ACles) Ecrire(ANoeud, ANom, core::Traduire(c));
}

// Each node named after its key's ending.
void EcrireSuffixes(TNoeudXml ANoeud, StringView APrefixe, std::initializer_list<const char16_t*> ANoms) {
  for (const char16_t* n : ANoms) Ecrire(ANoeud, n, core::Traduire(String(APrefixe) + n));
}

// Each node's key is APrefixe followed by its suffix.
void EcrireClesPrefixees(TNoeudXml ANoeud, StringView APrefixe,
                         std::span<const std::pair<const char16_t*, const char16_t*>> ATextes) {
  for (const auto& [nom, suffixe] : ATextes) Ecrire(ANoeud, nom, core::Traduire(String(APrefixe) + suffixe));
}

constexpr char16_t kRetourLigne[] = u"\r\n";

}  // namespace

void THttpTraductions::Global(TNoeudXml ANoeud, TNoeudXml AParametres, TypeGenreEspace& AGenreEspace) {
  TNoeudXml t = ANoeud.Enfant(u"Traductions");
  if (!t) t = ANoeud.AjouterEnfant(u"Traductions");
  Onglets(t, AParametres, AGenreEspace);
  General(t, AParametres, AGenreEspace);
  Actualites(t, AParametres, AGenreEspace);
  FicheScolaire(t, AParametres, AGenreEspace);
  Menus(t, AParametres, AGenreEspace);
  Competences(t, AParametres, AGenreEspace);
  Stage(t, AParametres, AGenreEspace);
  ICal(t, AParametres, AGenreEspace);
  using E = TypeGenreEspace;
  if (AGenreEspace == E::Espace_Professeur || AGenreEspace == E::Espace_Parent || AGenreEspace == E::Espace_Eleve)
    TypeEvaluation(t, AParametres, AGenreEspace);
}

void THttpTraductions::Onglets(TNoeudXml ANoeud, TNoeudXml, TypeGenreEspace& AGenreEspace) {
  for (unsigned g = 0; g < kNombreGenresOnglet; ++g) Ecrire(ANoeud, u"Onglet.Libelle", StrLibelleOnglet(g, AGenreEspace));
  for (unsigned g = 0; g < kNombreGenresOnglet; ++g)
    Ecrire(ANoeud, u"Onglet.LibelleImpression", StrLibelleImpressionOnglet(g));
}

void THttpTraductions::General(TNoeudXml ANoeud, TNoeudXml, TypeGenreEspace&) {
  Ecrire(ANoeud, u"TraitementEnCours", core::Traduire(u"VlqConstTraitementEnCours"));
  EcrireListe(ANoeud, u"Jours",
              {u"VlqConstLundi", u"VlqConstMardi", u"VlqConstMercredi", u"VlqConstJeudi", u"VlqConstVendredi",
               u"VlqConstSamedi", u"VlqConstDimanche"});
  EcrireListe(ANoeud, u"JoursCourt",
              {u"VlqConstLun.", u"VlqConstMar.", u"VlqConstMer.", u"VlqConstJeu.", u"VlqConstVen.", u"VlqConstSam.",
               u"VlqConstDim."});
  EcrireListe(ANoeud, u"Mois",
              {u"VlqConstJanvier", u"VlqConstFevrier", u"VlqConstMars", u"VlqConstAvril", u"VlqConstMai",
               u"VlqConstJuin", u"VlqConstJuillet", u"VlqConstAout", u"VlqConstSeptembre", u"VlqConstOctobre",
               u"VlqConstNovembre", u"VlqConstDecembre"});
  // March to June and August have no short form of their own.
  EcrireListe(ANoeud, u"MoisCourt",
              {u"VlqConstJan.", u"VlqConstFev.", u"VlqConstMars", u"VlqConstAvril", u"VlqConstMai", u"VlqConstJuin",
               u"VlqConstJuil.", u"VlqConstAout", u"VlqConstSept.", u"VlqConstOct.", u"VlqConstNov.",
               u"VlqConstDec."});
  EcrireListe(ANoeud, u"PeriodeCourt", {u"VlqConstT1", u"VlqConstT2", u"VlqConstT3", u"VlqConstS1", u"VlqConstS2"});
  EcrireListe(ANoeud, u"EvaluationCompetence",
              {u"VlqEvaluationCompetenceNonRempli", u"VlqEvaluationCompetenceAcquis",
               u"VlqEvaluationCompetenceNonAcquis", u"VlqEvaluationCompetenceAbsent",
               u"VlqEvaluationCompetenceNonEvalue"});
  EcrireListe(ANoeud, u"Message",
              {u"VlqPublicationSurInternetMessageSelectionClasse",
               u"VlqPublicationSurInternetMessageSelectionGroupe",
               u"VlqPublicationSurInternetMessageSelectionEleve",
               u"VlqPublicationSurInternetMessageSelectionService",
               u"VlqPublicationSurInternetMessageSelectionAppreciation",
               u"VlqPublicationSurInternetMessageSelectionPeriode",
               u"VlqPublicationSurInternetMessageAucunEleve",
               u"VlqPublicationSurInternetMessageAucunService",
               u"VlqPublicationSurInternetMessageAucunAppreciation",
               u"VlqPublicationSurInternetMessagePasDeNotes",
               u"VlqPublicationSurInternetMessageSelectionClasseOuGroupe",
               u"VlqHttpDonneesTraductions.Message.AucuElevePourClasse",
               u"VlqHttpDonneesTraductions.Message.SelectionPilier",
               u"VlqHttpDonneesTraductions.Message.AucunClassePourPilier",
               u"VlqHttpDonneesTraductions.Message.AucunPilierPourEleve",
               u"VlqHttpDonneesTraductions.Message.AucunBulletinPourEleve",
               u"VlqHttpDonneesTraductions.Message.AucunRelevePourEleve",
               u"VlqHttpDonneesTraductions.Message.AucunConseilPourEleve",
               u"VlqHttpDonneesTraductions.Message.AucunClassePourProfesseur",
               u"VlqHttpDonneesTraductions.Message.AucunMatierePourClasseProf"});
  for (const char16_t* m : {u"Sélectionnez une discipline du brevet", u"Aucune discipline brevet",
                            u"Sélectionnez un palier", u"Aucun palier", u"Sélectionnez une matière",
                            u"Aucune matière", u"Sélectionnez un item"})
    Ecrire(ANoeud, u"Message", m);
  static constexpr TypeTexte kFixes[] = {
      {u"Professeur", u"Professeur", true},       {u"Professeurs", u"Professeurs", true},
      {u"MaitreDeStage", u"Maître de stage", true}, {u"MaitresDeStage", u"Maîtres de stage", true},
      {u"Validee", u"Validée", true},             {u"NonValidee", u"Non validée", true},
      {u"SocleValide", u"Validé", true},          {u"SocleNonValide", u"Non validé", true},
      {u"AnneeScolaire", u"VlqHttp.AnneeScolaire"}, {u"Nouveau", u"VlqHttp.Nouveau"},
  };
  EcrireTextes(ANoeud, kFixes);
  EcrireSuffixes(ANoeud, u"VlqConst",
                 {u"Annuler", u"Valider", u"Fermer", u"Imprimer", u"Semaine", u"Du", u"De", u"Des", u"Au", u"A",
                  u"Le", u"Non", u"Et", u"Par", u"Sur", u"Aucun", u"Matieres", u"Matiere", u"Groupe", u"Classe",
                  u"Salle", u"Heures", u"Heure", u"Date", u"Duree"});
  constexpr StringView kPub = u"VlqPublicationSurInternet";
  EcrireSuffixes(ANoeud, kPub, {u"PeriodeCloturee", u"AConsulter", u"Ferie"});
  Ecrire(ANoeud, u"Feriee", u"Fériee");
  EcrireSuffixes(ANoeud, kPub,
                 {u"NonPlace", u"Cours", u"Remplacement", u"SousForme", u"Grille", u"Tableau", u"Total", u"Assure",
                  u"Remplace"});
  Ecrire(ANoeud, u"RHeuresManquees", core::Traduire(u"VlqPublicationSurInternetHeuresRManquees"));
  EcrireSuffixes(ANoeud, kPub, {u"HeuresRemplacees", u"ValiderSaisie", u"VersionImprimable"});
  EcrireListe(ANoeud, u"FormatImpression",
              {u"VlqPublicationSurInternetImpressionGrandFormat", u"VlqPublicationSurInternetImpressionMoyenFormat",
               u"VlqPublicationSurInternetImpressionPetitFormat"});
  EcrireSuffixes(ANoeud, kPub,
                 {u"AfficherTousEleves", u"MessageAttendre", u"MessageSaturation", u"MessageAlerteImpression",
                  u"MsgAlerteSurLImpression"});
}

void THttpTraductions::Actualites(TNoeudXml ANoeud, TNoeudXml, TypeGenreEspace&) {
  static constexpr TypeTexte kTextes[] = {
      {u"actualites.AucuneActualite", u"VlqPublicationSurInternetPageActualiteAucuneActualiteSelectionnee"},
      {u"actualites.PrisConnaissance", u"VlqPublicationSurInternetPageActualitePrisConnaissance"},
      {u"actualites.ValiderReponse", u"VlqPublicationSurInternetPageActualiteValiderReponse"},
      {u"actualites.ValiderModification", u"VlqPublicationSurInternetPageActualiteValiderModification"},
      {u"actualites.SaisirReponse", u"VlqPublicationSurInternetPageActualiteSaisirReponse"},
  };
  EcrireTextes(ANoeud, kTextes);
}

void THttpTraductions::FicheScolaire(TNoeudXml ANoeud, TNoeudXml, TypeGenreEspace&) {
  static constexpr TypeTexte kTextes[] = {
      {u"ficheScolaire.titreColService", u"Service", true},
      {u"ficheScolaire.titreColPeriode", u"Période", true},
      {u"ficheScolaire.titreColRang", u"Rang", true},
      {u"ficheScolaire.titreColMoyEleve", u"Moyenne élève", true},
      {u"ficheScolaire.titreColMoyClasse", u"Moyenne classe", true},
      {u"ficheScolaire.titreColInf8", u"< 8", true},
      {u"ficheScolaire.titreCol8A12", u"entre 8 et 12", true},
      {u"ficheScolaire.titreColSup12", u">= 12", true},
      {u"ficheScolaire.titreColAppreciations", u"Appréciations des professeurs", true},
      {u"ficheScolaire.annuel", u"Ann.", true},
      {u"ficheScolaire.moyGenerale", u"Moyenne générale", true},
      {u"ficheScolaire.messageAucunServicePourEleve", u"Aucun service de notation ne concerne cet élève", true},
  };
  EcrireTextes(ANoeud, kTextes);
}

void THttpTraductions::Menus(TNoeudXml ANoeud, TNoeudXml, TypeGenreEspace&) {
  Ecrire(ANoeud, u"menus.Message.AucunJourPublie",
         core::Traduire(u"VlqHttpDonneesTraductions.Menus.Message.AucunJourPublie"));
}

void THttpTraductions::Competences(TNoeudXml ANoeud, TNoeudXml, TypeGenreEspace&) {
  const String confirmer = u"Confirmez-vous cette validation automatique ?";
  const String validationAuto =
      String(u"La validation automatique des items et des compétences se fait selon la règle suivante :") +
      kRetourLigne + u"- Un item est acquis lorsque toutes ses évaluations sont acquises" + kRetourLigne +
      u"- La compétence est acquise lorsque tous ses items sont acquis" + kRetourLigne + confirmer;
  const String validationB2I =
      String(u"Le B2I est acquis si 80% de ses sous-items sont validés avec au moins 50% d'acquisitions dans "
             u"chaque domaine.") +
      kRetourLigne + confirmer;
  const String aide = String(u"(Extrait de l'arrêté du 18/12/2007 - JO du 28/12/2007)") + kRetourLigne +
                      kRetourLigne +
                      u"Au collège, l'attestation est délivrée lorsque 80 % des items (et au moins la moitié des "
                      u"items de chacun des domaines) sont validés." +
                      kRetourLigne + kRetourLigne +
                      u"Au lycée, l'attestation est délivrée lorsque sont validés en dehors des items optionnels "
                      u"80 % des items, et au moins la moitié des items de chacun des domaines.";
  const TypeTexte textes[] = {
      {u"competences.title.validationAuto", u"Validation automatique des items et compétences", true},
      {u"competences.titre.validationAuto",
       u"Validation automatique des items et compétences des élèves sélectionnés", true},
      {u"competences.titre.validationB2IAuto", u"Validation automatique du B2I selon le BO du 16 Novembre 2006",
       true},
      {u"competences.message.validationAuto", validationAuto.c_str(), true},
      {u"competences.message.validationB2IAuto", validationB2I.c_str(), true},
      {u"competences.message.suppresionEvaluation",
       u"Attention ! La suppresion de cette évaluation va entraîner la suppression des données déjà saisies pour "
       u"les élèves. Voulez vous continuer ? ",
       true},
      {u"competences.message.suppresionLanguePourBrevet",
       u"Aucune langue vivante étrangère ne sera affectée dans le socle commun et au brevet des collèges.", true},
      {u"competences.message.confirmation", u"Confirmez-vous cette modification ?", true},
      {u"competences.items", u"Items", true},
      {u"competences.itemsEvalues", u"Items évalués", true},
      {u"competences.choixItemsEvaluer", u"Choix des items à évaluer", true},
      {u"competences.etat", u"Niveau", true},
      {u"competences.valideLe", u"Acquis le", true},
      {u"competences.acquisition", u"Niveau d'aquisition", true},
      {u"competences.eleve", u"VlqHttpDonneesTraductions.Competences.Eleve"},
      {u"competences.evaluation", u"Evaluation", true},
      {u"competences.competencesEvaluees", u"VlqHttpDonneesTraductions.CompetencesEvaluees"},
      {u"competences.competencesAcquises", u"VlqHttpDonneesTraductions.CompetencesAcquises"},
      {u"competences.competencesValidees", u"VlqHttpDonneesTraductions.CompetencesValidees"},
      {u"competences.competencesValideesNonOptionnel", u"VlqHttpDonneesTraductions.CompetencesValideesNonOptionnel"},
      {u"competences.observations", u"VlqHttpDonneesTraductions.Observations"},
      {u"competences.competenceB2I", u"VlqHttpCompetenceB2I"},
      {u"competences.competenceA2", u"VlqHttpCompetenceA2"},
      {u"competences.titreAide", u"Connaissances et capacités exigibles pour le B2i", true},
      {u"competences.aide", aide.c_str(), true},
      {u"competences.conserverB2I", u"Souhaitez-vous conserver le B2I acquis ?", true},
      {u"competences.languePourBrevet",
       u"Langue évaluée au niveau A2 dans le socle commun et au brevet des collèges", true},
  };
  EcrireTextes(ANoeud, textes);
}

void THttpTraductions::Stage(TNoeudXml ANoeud, TNoeudXml, TypeGenreEspace&) {
  static constexpr std::pair<const char16_t*, const char16_t*> kTextes[] = {
      {u"stage.page.duType", u"Page.DuType"},
      {u"stage.page.sujet", u"Page.Sujet"},
      {u"stage.page.professeurReferent", u"Page.ProfesseurReferent"},
      {u"stage.page.stageChez", u"Page.StageChez"},
      {u"stage.page.aucunStage", u"Page.AucunStage"},
      {u"stage.page.conventionSignee", u"Page.ConventionSignee"},
      {u"stage.page.appreciation", u"Page.Appreciation"},
      {u"stage.page.suivi", u"Page.Suivi"},
      {u"stage.page.titresListeSuivi.evenement", u"Page.TitresListeSuivi.Evenement"},
      {u"stage.page.titresListeSuivi.date", u"Page.TitresListeSuivi.Date"},
      {u"stage.page.titresListeSuivi.lieu", u"Page.TitresListeSuivi.Lieu"},
      {u"stage.menu.creer", u"Menu.Creer"},
      {u"stage.menu.modifier", u"Menu.Modifier"},
      {u"stage.menu.supprimer", u"Menu.Supprimer"},
      {u"stage.fenetresuivi.creer", u"FenetreSuivi.Creer"},
      {u"stage.fenetresuivi.modifier", u"FenetreSuivi.Modifier"},
      {u"stage.message.supprimer", u"Message.Supprimer"},
  };
  EcrireClesPrefixees(ANoeud, u"VlqHttpDonneesTraductions.Stage.", kTextes);
}

void THttpTraductions::ICal(TNoeudXml ANoeud, TNoeudXml, TypeGenreEspace&) {
  static constexpr std::pair<const char16_t*, const char16_t*> kTextes[] = {
      {u"iCal.hint", u"Hint"},
      {u"iCal.fenetre.titre", u"Fenetre.Titre"},
      {u"iCal.fenetre.sousTitre1", u"Fenetre.SousTitre1"},
      {u"iCal.fenetre.sousTitre2", u"Fenetre.SousTitre2"},
      {u"iCal.fenetre.fuseauHoraire", u"Fenetre.FuseauHoraire"},
      {u"iCal.fenetre.avecFuseauHoraire", u"Fenetre.AvecFuseauHoraire"},
      {u"iCal.fenetre.sansFuseauHoraire", u"Fenetre.SansFuseauHoraire"},
  };
  EcrireClesPrefixees(ANoeud, u"VlqHttpDonneesTraductions.ICal.", kTextes);
}

void THttpTraductions::TypeEvaluation(TNoeudXml ANoeud, TNoeudXml, TypeGenreEspace&) {
  using model::shared::TypeEvaluationCompetence;
  for (int v = 0; v <= static_cast<int>(TypeEvaluationCompetence::TEC_ValMultiple); ++v)
    Ecrire(ANoeud, u"TypeEvaluation",
           model::shared::TTypeEvaluationCompetence::EnumToChaine(static_cast<TypeEvaluationCompetence>(v)));
}

void THttpTraductions::FicheBrevet(TNoeudXml ANoeud, TNoeudXml, TypeGenreEspace&) {
  static constexpr TypeTexte kTextes[] = {
      {u"Titre_Disciplines", u"VlqHttpFicheBrevet_Titre_Disciplines"},
      {u"Titre_MoyClasse", u"VlqHttpFicheBrevet_Titre_MoyClasse"},
      {u"Titre_MoyEleve", u"VlqHttpFicheBrevet_Titre_MoyEleve"},
      {u"Titre_Appreciations", u"VlqHttpFicheBrevet_Titre_Apppreciations"},
      {u"Titre_Note", u"VlqHttpFicheBrevet_Titre_Note"},
      {u"Total", u"VlqHttpTotalDesPoints"},
      {u"Indicatif", u"VlqHttpATitreIndicatif"},
      {u"Avis", u"VlqHttpAvisFicheBrevetChefEtablissement"},
      {u"LangueRegionale", u"VlqHttpCompetenceA2Regionale"},
  };
  EcrireTextes(ANoeud.AjouterEnfant(u"Traductions"), kTextes);
}

void THttpTraductions::AppreciationsBrevetParDiscipline(TNoeudXml ANoeud, TNoeudXml, TypeGenreEspace&) {
  static constexpr TypeTexte kTextes[] = {
      {u"Titre_Eleve", u"Élève", true},
      {u"Titre_Serie", u"Série", true},
      {u"Titre_MoyEleve", u"Moy.", true},
      {u"Titre_Appreciation", u"Appréciation", true},
      {u"Titre_MoyClasse", u"Moyenne classe", true},
  };
  EcrireTextes(ANoeud.AjouterEnfant(u"Traductions"), kTextes);
}

// One writer of the version block serves the common page and the spaces.
void THttpParametresDePublication::AjouterVersion(TNoeudXml ANoeud) { web::pages::THttpDonneesPageCommune::AjouterVersion(ANoeud); }

}  // namespace web::session
