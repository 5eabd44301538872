#include "web/pages/VlqHttpDonneesBrevet.h"

#include <algorithm>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/ServiceVlq_AppreciationAnnuelle.h"
#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqInfosBrevetEleve.h"
#include "business/assessment/VlqMetaMatiere.h"
#include "business/assessment/VlqService.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqMatiere.h"
#include "business/people/VlqMoyenne2.h"
#include "core/Calendrier.h"
#include "core/ChainesRessources.h"
#include "core/TableauIndex.h"
#include "core/Traduction.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/params/ParametresVLQ_Brevet.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/RequetesVisu_Competence.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_VlqAutorisation.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/Horloge.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::pages {

namespace {

namespace as = business::assessment;
namespace ma = model::assessment;
using as::TSauvegardeCurseur;
using as::TypeNote;
using core::Cardinal;
using core::String;
using core::TDateTime;
using model::queries::TBaseXiVlq;
using web::protocol::TNoeudXml;
using webserver::TypeGenreEspace;
using X = web::protocol::TXmlDonneesProduit;
using V = TXmlDonneesVelmare;

using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using core::TRessourceChaine;

const TRessourceChaine RS_BrevetNonPublie = DeclarerRessourceChaine(
    {kModuleProgramme, 61691, u"VlqHttpDonneesBrevet_RS_BrevetNonPublie", u"Le brevet l'\u00E9l\u00E8ve n'est pas publi\u00E9"});
const TRessourceChaine RS_BrevetPublieLe =
    DeclarerRessourceChaine({kModuleProgramme, 61692, u"VlqHttpDonneesBrevet_RS_BrevetPublieLe",
                             u"Le brevet l'\u00E9l\u00E8ve sera publi\u00E9 \u00E0 partir du %s"});
const TRessourceChaine RS_NoteHDAPublieeLe =
    DeclarerRessourceChaine({kModuleProgramme, 61693, u"VlqHttpDonneesBrevet_RS_NoteHDAPublieeLe",
                             u"La note d'Histoire des Arts sera communiqu\u00E9e \u00E0 partir du %s"});
const TRessourceChaine RS_SocleCommunPalier3 =
    DeclarerRessourceChaine({kModuleProgramme, 61694, u"VlqHttpDonneesBrevet_RS_SocleCommunPalier3",
                             u"Socle commun de comp\u00E9tences - Palier 3"});
const TRessourceChaine RS_OptionFacultative = DeclarerRessourceChaine(
    {kModuleProgramme, 61695, u"VlqHttpDonneesBrevet_RS_OptionFacultative", u"OPTION FACULTATIVE"});
const TRessourceChaine RS_Appreciation = DeclarerRessourceChaine(
    {kModuleProgramme, 61401, u"VlqHttpDonneesBrevet_RS_Appreciation", u"Appr\u00E9ciation"});
const TRessourceChaine RS_AucunServiceDiscipline =
    DeclarerRessourceChaine({kModuleProgramme, 61402, u"VlqHttpDonneesBrevet_RS_AucunServiceDiscipline",
                             u"Aucun service n'est affect\u00E9 \u00E0 cette discipline brevet."});

// The series whose second modern language is an optional discipline, and
// that discipline's meta-subject (compared on the exam's label alone).
constexpr core::StringView kSerieOptionFacultativeLV2 =
    u"coll\u00E8ge, option d\u00E9couverte professionnelle, option facultative LV2";
constexpr core::StringView kMetaMatiereLV2 = u"DEUXIEME LANGUE VIVANTE";

bool EspaceFamille(TypeGenreEspace AGenreEspace) {
  return AGenreEspace == TypeGenreEspace::Espace_Parent || AGenreEspace == TypeGenreEspace::Espace_Eleve;
}

TDateTime Aujourdhui() { return std::floor(platform::HorlogeCourante().Maintenant()); }

String AvecDate(const TRessourceChaine& ATexte, TDateTime ADate, core::StringView AFormat) {
  String r = core::ChargerChaine(ATexte);
  const auto p = r.find(u"%s");
  if (p != String::npos) r.replace(p, 2, core::TMethodesCalendrier::DateAuFormat(ADate, AFormat));
  return r;
}

// The page's work: for the teacher, over the whole year.
TContexteAppel SurLAnnee(const TContexteAppel& AContexte, Cardinal AProfesseur) {
  TContexteAppel annee =
      AContexte.PourProfesseur(AProfesseur)
          .PourPeriode(
              AContexte.Base.XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnAnnuelle),
              as::TypeChoixNotation::AnneeComplete);
  annee.Periode.GenreNotationCourant = model::params::TypeGenreNotation::Annuelle;
  return annee;
}

// With the student and his class current: his yearly average in the meta-subject.
TypeNote MoyenneEleveDeLaMetaMatiere(Cardinal AMetaMatiere, Cardinal AClasse) {
  return business::people::CalculerMoyennesEleveDeLaMetaMatiereDeLEleve(AMetaMatiere, 0, AClasse).Nette;
}

// With the student and his class current: the plain mean of the class (or
// group) yearly averages of his services in the meta-subject.
TypeNote MoyenneClasseDesServicesDeLEleve(TBaseXiVlq& b, Cardinal AMetaMatiere) {
  core::TTableauIndices services;
  as::RemplirServicesDeLaMetaMatiereDeLEleveCourant(services, AMetaMatiere);
  const Cardinal annee = b.XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnAnnuelle);
  as::TypeTableauDeNotes serie;
  as::InitialiserTableauDeNotes(serie);
  const TypeNote un = as::ConstruireNote(1, 0);
  for (const Cardinal s : services.Items()) {
    const auto* service = b.XiService()->Lire(s);
    if (!service) continue;
    const auto choix = as::TypeChoixNotation::AnneeComplete;
    const TypeNote m =
        service->NumeroGroupe == 0
            ? business::people::CalculerMoyennesClasseDuServiceDeLaPeriode(s, annee, choix, true, 0).Moyennes.Nette
            : business::people::CalculerMoyennesGroupeDuServiceDeLaPeriode(s, annee, choix, true, 0).Moyennes.Nette;
    if (as::EstNoteRenseignee(m)) as::AjouterNote(m, un, false, false, false, as::TCalculMoyenne::GetBaremeNotation(), false, serie);
  }
  return as::CalculerMoyenne(serie, true, un, un, model::assessment::TypeArrondi::PasDArrondi);
}

// The student's subjects in the meta-subject, through his own meta-subject rows.
std::vector<Cardinal> MatieresDeLEleve(TBaseXiVlq& ABase, Cardinal AEleve, Cardinal AMetaMatiere) {
  auto* relations = ABase.XiRelationMetaMatiereEleve();
  std::vector<Cardinal> r;
  for (const Cardinal n : relations->NumerosArticlesDEleveNumero(AEleve))
    if (const auto* x = relations->Lire(n);
        x && x->NumeroMetaMatiere == AMetaMatiere && x->NumeroMatiere != 0 &&
        std::find(r.begin(), r.end(), x->NumeroMatiere) == r.end())
      r.push_back(x->NumeroMatiere);
  return r;
}

// The annual appraisal of the current student at the lower-secondary level
// for the meta-subject (0: the general one), as an entity node when there is one.
void EcrireAppreciationAnnuelle(TBaseXiVlq& ABase, TNoeudXml ANoeud, Cardinal AMetaMatiere) {
  if (as::ChercherAppreciationAnnuelle(AMetaMatiere, business::people::NumeroNiveauDeGenre(1)))
    TXmlDonneesAppreciationAnnuelle::CreerNoeud(ANoeud, u"Appreciation",
                                                ABase.XiAppreciationAnnuelle()->NumArticleCourant);
}

struct TypeTotaux {
  double Points = 0;
  double Base = 0;
};

void EcrireDiscipline(TBaseXiVlq& b, TNoeudXml AListe, const ma::TypeRelationExamenScolaireMetaMatiere& ADiscipline,
                      Cardinal AEleve, Cardinal AClasse, bool AFamille, bool ASerieOptionLV2, TypeTotaux& ATotaux) {
  const Cardinal meta = ADiscipline.NumeroMetaMatiere;
  const auto* metaMatiere = b.XiMetaMatiere()->Lire(meta);
  const String libelleMeta = metaMatiere ? String(metaMatiere->LibelleLong) : String();
  const String libelle =
      ASerieOptionLV2 && libelleMeta == kMetaMatiereLV2 ? core::ChargerChaine(RS_OptionFacultative) : libelleMeta;
  const TNoeudXml discipline = TXmlDonneesMetaMatiere::CreerNoeud(AListe, u"Discipline", meta, -1, libelle);
  bool retenue = false;
  if (AFamille && b.XiMetaMatiere()->EstHistoireDesArts(meta)) {
    const TDateTime date = b.XiPublicationSurInternet()->DatePublicationHDA();
    if (Aujourdhui() < date) {
      X::CreerString(discipline, u"Message", AvecDate(RS_NoteHDAPublieeLe, date, u"dd mmmm"));
      retenue = true;
    }
  }
  if (as::TMetaMatiere::EstImposePourAfficherSesMatieresDEquivalence(meta))
    for (const Cardinal m : MatieresDeLEleve(b, AEleve, meta))
      TXmlDonneesMatiere::CreerNoeud(discipline, u"Matiere", m);

  const TypeNote bareme = as::TCalculMoyenne::GetBaremeNotation();
  const TypeNote milieu = as::TCalculMoyenne::GetNoteMoyenne();
  TypeNote v = as::NoteVide;
  if (!retenue) {
    const TypeNote moyenne = MoyenneEleveDeLaMetaMatiere(meta, AClasse);
    V::CreerNote(discipline, u"MoyenneEleve", moyenne);
    V::CreerNote(discipline, u"MoyenneClasse", MoyenneClasseDesServicesDeLEleve(b, meta));
    v = moyenne;
    if (!as::EstNoteRenseignee(v)) {
      v = as::NoteSansValeur;
    } else {
      as::AppliquerArrondi(v, b.ParametresBrevet()->ArrondiGeneral());
    }
  }
  const bool note = as::EstUneNote(v);
  const double coefficient = as::NoteNonSigneeEnReel(ADiscipline.Coefficient);
  if (ADiscipline.Coefficient == as::ConstruireNote(1, 0)) {
    V::CreerNote(discipline, u"NoteGlobale", v);
  } else {
    if (note) V::CreerLongNote(discipline, u"NoteGlobale", as::ReelEnNoteLongue(as::NoteEnReel(v) * coefficient));
    V::CreerLongNote(discipline, u"BaseNoteGlobale", as::ReelEnNoteLongue(as::NoteEnReel(bareme) * coefficient));
  }
  const bool auDessus = note && v > milieu;
  const double ecart = as::NoteEnReel(v) - as::NoteEnReel(milieu);
  if (ADiscipline.Facultatif && auDessus) V::CreerNote(discipline, u"Bonus", as::ReelEnNote(ecart));
  if (!ADiscipline.NonCalculee) {
    if (note && (!ADiscipline.Facultatif || auDessus))
      ATotaux.Points += (ADiscipline.Facultatif ? ecart : as::NoteEnReel(v)) * coefficient;
    if (!ADiscipline.Facultatif && v != as::NoteAbsent && v != as::NoteDispense && v != as::NoteNonNote)
      ATotaux.Base += as::NoteEnReel(bareme) * coefficient;
  }
  if (!retenue) EcrireAppreciationAnnuelle(b, discipline, meta);
  X::CreerBoolean(discipline, u"NonCalculee", ADiscipline.NonCalculee);
  X::CreerBoolean(discipline, u"Facultatif", ADiscipline.Facultatif);
}

void EcrireSocle(TBaseXiVlq& b, TNoeudXml AReponse, Cardinal AEleve) {
  const Cardinal palier = b.XiPalier()->GetNumeroPalierCollege();
  const TNoeudXml noeud =
      TXmlDonneesPalier::CreerNoeud(AReponse, u"Palier", palier, -1, core::ChargerChaine(RS_SocleCommunPalier3));
  X::CreerDateTime(noeud, u"DateAttestationSocle", b.XiInfosBrevetEleve()->GetDateAttestationSocleDEleve(AEleve), false);
  auto* relations = b.XiRelationElevePilierDeCompetence();
  const Cardinal lve = b.XiInfosBrevetEleve()->NumeroRelationElevePilierLVEDEleve(AEleve);
  for (const Cardinal n : relations->NumerosArticlesDEleveEtPalier(AEleve, palier)) {
    const auto* r = relations->Lire(n);
    if (!r || (r->NumeroService != 0 && n != lve)) continue;
    String libelle = b.RequetesVisuCompetence()->StrLibelleDePilier(r->NumeroPilierDeCompetence);
    if (r->NumeroService != 0) libelle += u" - " + as::TService::StrLibelleMatiere(r->NumeroService);
    const TNoeudXml pilier =
        TXmlDonneesPilierDeCompetence::CreerNoeud(noeud, u"Pilier", r->NumeroPilierDeCompetence, -1, libelle);
    X::CreerCardinal(pilier, u"GenreEvaluation", static_cast<Cardinal>(r->Evaluation));
  }
}

}  // namespace

void PageFicheBrevet(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte,
                     TEcrivainTraductions ATraductions) {
  TBaseXiVlq& b = AContexte.Base;
  // The texts' writer is given the space by reference: what it leaves there counts.
  TypeGenreEspace espace = AContexte.Espace;
  Cardinal eleve = 0;
  TXmlDonneesEleve::GetNumeroNoeud(eleve, ARequete, u"Eleve");
  const Cardinal classe = ClasseDeLEleveSurLAnnee(b, eleve);
  const auto* ligneClasse = b.XiClasse()->Lire(classe);
  const auto* ligneEleve = b.XiEleve()->Lire(eleve);
  if (!ligneClasse || !ligneEleve) return;
  if (ATraductions) ATraductions(AReponse, ARequete, espace);
  if (!business::people::TEleve::EstDeNiveau(eleve, ma::TypeEnumereLibelleNiveauParDefaut::NiveauTroisieme)) {
    X::CreerTraduction(AReponse, u"Message", u"VlqHttpFicheBrevet_Message_PasDeNiveauTroisieme");
    return;
  }
  const auto* examen = b.XiExamenScolaire()->Lire(ligneEleve->NumeroExamenScolaire);
  if (ligneEleve->NumeroExamenScolaire == 0 || !examen) {
    X::CreerTraduction(AReponse, u"Message", u"VlqHttpFicheBrevet_Message_PasDeFicheBrevet");
    return;
  }
  const bool famille = EspaceFamille(espace);
  if (famille && !ligneClasse->PublierBrevet) {
    X::CreerString(AReponse, u"Message", core::ChargerChaine(RS_BrevetNonPublie));
    return;
  }
  if (famille && Aujourdhui() < ligneClasse->DatePublierBrevet) {
    X::CreerString(AReponse, u"Message", AvecDate(RS_BrevetPublieLe, ligneClasse->DatePublierBrevet, u"dd/mm/yy"));
    return;
  }

  const Cardinal numeroExamen = ligneEleve->NumeroExamenScolaire;
  const String libelleExamen = String(examen->LibelleLong);
  const bool optionalLV2 = libelleExamen == kSerieOptionFacultativeLV2;
  const bool optionLangueRegionale = ligneEleve->OptionLangueRegionaleA2;
  TSauvegardeCurseur curseurClasse(b.XiClasse());
  TSauvegardeCurseur curseurExamen(b.XiExamenScolaire());
  TSauvegardeCurseur curseurEleve(b.XiEleve());
  TSauvegardeCurseur curseurAppreciation(b.XiAppreciationAnnuelle());
  const TContexteAppel annee =
      SurLAnnee(AContexte, espace == TypeGenreEspace::Espace_Professeur ? AContexte.Professeur : 0);
  const TPorteeContexte portee(annee);
  b.XiClasse()->AccederParNumero(classe);
  b.XiExamenScolaire()->AccederParNumero(numeroExamen);
  b.XiEleve()->AccederParNumero(eleve);

  X::CreerString(AReponse, u"Titre", core::Traduire(u"VlqExamenScolaireSerie") + u" " + libelleExamen);
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeDisciplines", -1, -1);
  TypeTotaux totaux;
  auto* disciplines = b.XiRelationExamenScolaireMetaMatiere();
  for (const Cardinal n : disciplines->NumerosArticlesDExamenScolaireNumero(numeroExamen)) {
    const auto* d = disciplines->Lire(n);
    if (!d || (d->Facultatif && d->NonCalculee)) continue;
    EcrireDiscipline(b, liste, *d, eleve, classe, famille, optionalLV2, totaux);
  }
  V::CreerDoubleNote(AReponse, u"TotalPoints", totaux.Points);
  V::CreerDoubleNote(AReponse, u"BaseTotalPoints", totaux.Base);
  const TNoeudXml infos = X::CreerCategorie(AReponse, u"Infos", -1, -1);
  String evaluation;
  if (optionLangueRegionale) as::TInfosBrevetEleve::StrEvaluationA2LangueRegionaleDEleve(eleve, evaluation);
  X::CreerString(infos, u"EvaluationA2Regionale", evaluation);
  const auto* brevet = b.XiInfosBrevetEleve()->Lire(as::TInfosBrevetEleve::GetArticleNumero(eleve));
  X::CreerString(infos, u"Avis", as::TexteAvisBrevet(brevet ? brevet->AvisBrevet : ma::TypeAvisBrevet::Avis_NonRempli, false));
  EcrireAppreciationAnnuelle(b, infos, 0);
  if (famille && b.XiPublicationSurInternet()->LPCPubliePourFicheBrevet()) EcrireSocle(b, AReponse, eleve);
}

void PageAppreciationsBrevetParDiscipline(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte,
                                          TEcrivainTraductions ATraductions) {
  TBaseXiVlq& b = AContexte.Base;
  Cardinal professeur = 0, classe = 0, meta = 0;
  TXmlDonneesProfesseur::GetNumeroNoeud(professeur, ARequete, u"Professeur");
  TXmlDonneesClasse::GetNumeroNoeud(classe, ARequete, u"Classe");
  TXmlDonneesMetaMatiere::GetNumeroNoeud(meta, ARequete, u"MetaMatiere");
  const TContexteAppel annee = SurLAnnee(AContexte, professeur);
  const TPorteeContexte portee(annee);
  TypeGenreEspace espace = AContexte.Espace;
  if (ATraductions) ATraductions(AReponse, ARequete, espace);
  X::CreerCategorie(AReponse, u"IntituleAppreciation", -1, -1, core::ChargerChaine(RS_Appreciation));

  TSauvegardeCurseur curseurClasse(b.XiClasse());
  b.XiClasse()->AccederParNumero(classe);
  const bool principal =
      b.XiClasse()->EstProfPrincipalDeLaClasse(classe, professeur) && professeur > 1 &&
      b.RequetesAutorisation()->LeProfesseurAAccesAuSaisieAppreciationsGeneralesSurLeClientLeger(
          model::queries::TNumeroProfil(b.XiProfesseur()->NumeroAutorisationDeProfesseurNumero(professeur)));
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeEleves", -1, -1);
  bool ecrit = false;
  {
    TSauvegardeCurseur curseurEleve(b.XiEleve());
    TSauvegardeCurseur curseurAppreciation(b.XiAppreciationAnnuelle());
    const core::TCardinalDynArray eleves =
        b.XiClasse()->Lire(classe) ? b.RequetesEleve()->ListeDesElevesDeLaClasseNumero(classe) : core::TCardinalDynArray{};
    for (const Cardinal e : eleves) {
      if (!b.XiEleve()->AccederParNumero(e) || as::PremierServiceDeLaMetaMatiereDeLEleveCourant(meta) == 0) continue;
      ecrit = true;
      const TNoeudXml noeud =
          TXmlDonneesEleve::CreerNoeud(liste, u"Eleve", e, -1, web::protocol::kLibelleCourant, web::protocol::kPositionTable);
      const auto* examen = b.XiExamenScolaire()->Lire(b.XiEleve()->Get(e).NumeroExamenScolaire);
      const TNoeudXml categorie = X::CreerCategorie(noeud, u"ExamenScolaire", -1, -1);
      X::CreerString(categorie, u"Abreviation", examen ? String(examen->Abreviation) : String());
      X::CreerString(categorie, u"LibelleLong", examen ? String(examen->LibelleLong) : String());
      V::CreerNote(noeud, u"MoyenneEleve", MoyenneEleveDeLaMetaMatiere(meta, classe));
      const bool editable = as::LeProfesseurEnseigneLaMetaMatiereALEleve(professeur, meta, e, classe) || principal;
      X::CreerBoolean(noeud, u"Editable", editable);
      if (!editable) continue;
      if (as::ChercherAppreciationAnnuelle(meta, business::people::NumeroNiveauDeGenre(1)))
        TXmlDonneesAppreciationAnnuelle::CreerNoeud(noeud, u"Appreciation", b.XiAppreciationAnnuelle()->NumArticleCourant);
      else
        X::CreerCategorie(noeud, u"Appreciation", -1, -1);
    }
  }
  if (!ecrit)
    X::CreerVariable(AReponse, u"Message", web::protocol::TypeHttpVariable::TypeHttpTraduction,
                     core::ChargerChaine(RS_AucunServiceDiscipline));
  V::CreerNote(AReponse, u"MoyenneClasse",
               business::people::CalculerMoyennesAnnuellesClasseDeLaMetaMatiere(meta, professeur).Nette);
}

void InscrireProducteursBrevet(const TypeTraductionsBrevet& ATraductions) {
  const TEcrivainTraductions fiche = ATraductions.FicheBrevet;
  const TEcrivainTraductions appreciations = ATraductions.AppreciationsBrevetParDiscipline;
  InscrireProducteurPage(u"PageFicheBrevet",
                         [fiche](web::protocol::TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
                           PageFicheBrevet(AAppel.Reponse, AAppel.Requete, AContexte, fiche);
                         });
  InscrireProducteurPage(u"PageAppreciationsBrevetParDiscipline",
                         [appreciations](web::protocol::TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
                           PageAppreciationsBrevetParDiscipline(AAppel.Reponse, AAppel.Requete, AContexte,
                                                                appreciations);
                         });
}

}  // namespace web::pages
