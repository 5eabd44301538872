#include "basefiles/CorrectionsChargement.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "app/OptionsApplication.h"
#include "basefiles/ConversionBase.h"
#include "basefiles/CorrectionsPiliersBrevet.h"
#include "basefiles/VerificateursPublicsInternet.h"
#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/VlqInfosBrevetEleve.h"
#include "business/assessment/ServiceVlq_RelationPeriodeNotationService.h"
#include "business/assessment/VlqRelationExamenScolaireMetaMatiere.h"
#include "business/assessment/VlqService.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "business/people/CompetencesParDefaut.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "business/people/VlqResponsable.h"
#include "business/people/VlqStage.h"
#include "core/BoiteMessage.h"
#include "core/InterfacesApplication.h"
#include "formats/shared/NetTableQdr_EtiquetteCours.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableCP_LettreType.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/params/ParametresVLQ_Brevet.h"
#include "model/params/UtilitaireQdr_DefinitionBrevet.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_SousItem.h"
#include "objectdb/NetBase.h"
#include "platform/Collation.h"
#include "services/shared/CascadesQdr.h"
#include "platform/Texte.h"

namespace basefiles {

namespace mc = model::contracts;
namespace bp = business::people;
namespace ba = business::assessment;
using core::TDateTime;
using core::TypeVersion;
using services::shared::ContratDe;

namespace {

template <class I, class F>
bool Appeler(TBaseXiVlq& ABase, F&& AAppel) {
  return mc::EnveloppeBooleenne<I>(ABase.ListeProxies(), std::forward<F>(AAppel));
}

// One correction: what raises is journalled, the next one runs.
template <class F>
void Corriger(const char16_t* ANom, F&& ACorrection) {
  try {
    ACorrection();
  } catch (...) {
    core::JournaliserExceptionIgnoree(u"Base", String(u"Correction ") + ANom);
  }
}

void Compter(const String& ALibelle, Cardinal ANombre) {
  if (ANombre == 0 || !app::OptionsApplication().debug) return;
  core::AfficherBoiteMessage(true, ALibelle + platform::U16(std::to_string(ANombre)), u"",
                             core::TZkTMsgDlgType::MDTInformation, 8);
}

void Signaler(const String& ATexte) {
  if (app::OptionsApplication().debug)
    core::AfficherBoiteMessage(true, ATexte, u"", core::TZkTMsgDlgType::MDTInformation, 8);
}

// Without its blanks and control characters at both ends.
String Elaguer(const String& ATexte) {
  size_t debut = 0, fin = ATexte.size();
  while (debut < fin && ATexte[debut] <= u' ') ++debut;
  while (fin > debut && ATexte[fin - 1] <= u' ') --fin;
  return ATexte.substr(debut, fin - debut);
}

bool Blanc(const String& ATexte) { return Elaguer(ATexte).empty(); }

// ALibelle holds the text, ignoring case.
bool Contient(const String& ALibelle, const String& ATexte) {
  return platform::EnMajuscules(ALibelle).find(platform::EnMajuscules(ATexte)) != String::npos;
}

bool NomDans(const String& AInterlocuteur, const String& ANom, const String& APrenom) {
  if (Blanc(ANom) || !Contient(AInterlocuteur, Elaguer(ANom))) return false;
  return Blanc(APrenom) || Contient(AInterlocuteur, Elaguer(APrenom));
}

// The student of a follow-up, through its followed element; 0 when none.
Cardinal EleveDuSuivi(TBaseXiVlq& ABase, const model::schoollife::TypeSuiviAbsenceRetard& ASuivi) {
  using G = model::schoollife::TypeGenreSuivi;
  const auto eleve = [&](auto* ATable) -> Cardinal {
    const auto* r = ATable && ASuivi.NumeroElement ? ATable->Lire(ASuivi.NumeroElement) : nullptr;
    return r ? r->NumeroEleve : 0;
  };
  switch (ASuivi.GenreSuivi) {
    case G::SuiviAbsence:
      return eleve(ABase.XiAbsenceEleve());
    case G::SuiviRetard:
      return eleve(ABase.XiRetard());
    case G::SuiviAbsenceRepas:
      return eleve(ABase.XiAbsenceRepas());
    case G::SuiviAbsenceInternat:
      return eleve(ABase.XiAbsenceInternat());
    default:
      return 0;
  }
}

Cardinal DestinataireResponsable(TBaseXiVlq& ABase, Cardinal AEleve, const String& AInterlocuteur) {
  auto* liens = ABase.XiRelationEleveResponsable();
  auto* responsables = ABase.XiResponsable();
  if (!liens || !responsables) return 0;
  for (Cardinal l : liens->NumerosArticlesDEleveNumero(AEleve))
    if (const auto* lien = liens->Lire(l))
      if (const auto* r = responsables->Lire(lien->NumeroResponsable); r && NomDans(AInterlocuteur, r->Nom, r->Prenoms))
        return lien->NumeroResponsable;
  return 0;
}

Cardinal DestinataireMaitreDeStage(TBaseXiVlq& ABase, Cardinal AEleve, const String& AInterlocuteur) {
  auto* stages = ABase.XiStage();
  auto* liens = ABase.XiRelationStageMaitreDeStage();
  auto* maitres = ABase.XiMaitreDeStage();
  if (!stages || !liens || !maitres) return 0;
  Cardinal trouve = 0;
  for (Cardinal s : stages->NumerosArticlesDEleveNumero(AEleve))
    for (Cardinal l : liens->NumerosArticlesDeStageNumero(s))
      if (const auto* lien = liens->Lire(l))
        if (const auto* m = maitres->Lire(lien->NumeroMaitreDeStage); m && NomDans(AInterlocuteur, m->Nom, m->Prenoms)) {
          trouve = lien->NumeroMaitreDeStage;
          break;
        }
  return trouve;
}

}  // namespace

// ---- the corrections ----

void SupprimerArticlesVidesAnciens(TBaseXiVlq& ABase) {
  if (auto* civilites = ABase.XiCivilite())
    for (Cardinal n : civilites->NumerosArticles())
      if (const auto* c = civilites->Lire(n); c && c->Nom.empty()) {
        SupprimerCivilite(ABase, n);
        break;
      }
  if (const Cardinal niveau = NumeroAncienNiveauVide(ABase))
    Appeler<mc::IServiceNiveau>(ABase, [&](mc::IServiceNiveau& S) { return S.Supprimer(niveau); });
}

Cardinal NumeroAncienNiveauVide(TBaseXiVlq& ABase) {
  auto* niveaux = ABase.XiNiveau();
  if (!niveaux) return 0;
  for (Cardinal n : niveaux->NumerosArticles())
    if (const auto* r = niveaux->Lire(n); r && r->Libelle.empty()) return n;
  return 0;
}

void CreerRelationsMetaMatiereEleveDesExamens(TBaseXiVlq& ABase) {
  auto* matieres = ABase.XiMatiere();
  auto* epreuves = ABase.XiRelationExamenScolaireMetaMatiere();
  auto* eleves = ABase.XiEleve();
  if (!matieres || !epreuves || !eleves) return;
  for (Cardinal m : matieres->NumerosArticles()) {
    const auto* r = matieres->Lire(m);
    if (!r || r->NumeroMetaMatiere == 0 || model::shared::TXiMatiere::EstLArticleVide(*r)) continue;
    const Cardinal meta = r->NumeroMetaMatiere;
    for (Cardinal examen : epreuves->NumerosExamensScolairesDeMetaMatiereNumero(meta)) {
      const core::TCardinalDynArray inscrits = eleves->NumerosArticlesDExamenScolaireNumero(examen);
      if (inscrits.empty()) continue;
      Appeler<mc::IServiceRelationMetaMatiereEleve>(ABase, [&](mc::IServiceRelationMetaMatiereEleve& S) {
        return S.CreerTableauPourTableauEleve(inscrits, meta, m, objectdb::TypeOptionOperationTableau::OOT_AnnulerSiErreur);
      });
    }
  }
}

void SupprimerEtablissementsInutilises(TBaseXiVlq& ABase) {
  auto* etablissements = ABase.XiEtablissement();
  if (!etablissements) return;
  const model::shared::TypeUtilisationsEtablissement eleves{model::shared::TypeUtilisationEtablissement::UE_Eleve};
  for (Cardinal n : etablissements->NumerosArticles()) {
    const auto* e = etablissements->Lire(n);
    if (!e || e->Utilisation != eleves || etablissements->ArticleEstReference(n)) continue;
    if (!etablissements->EstSupprimable(n)) continue;
    SupprimerEtablissement(ABase, n);
  }
}

void AssocierMetaMatieresAuxPiliers(TBaseXiVlq& ABase) {
  using model::params::LibellesMetaMatiereBrevet;
  using model::params::PiliersMetaMatiereBrevet;
  auto* metas = ABase.XiMetaMatiere();
  auto* piliers = ABase.XiPilierDeCompetence();
  if (!metas || !piliers) return;
  for (Cardinal n : metas->NumerosArticles()) {
    const auto* m = metas->Lire(n);
    if (!m) continue;
    const String libelle = platform::EnMajuscules(String(m->Libelle));
    for (std::size_t i = 0; i < LibellesMetaMatiereBrevet.size(); ++i) {
      if (platform::EnMajuscules(LibellesMetaMatiereBrevet.Valeurs[i]) != libelle) continue;
      const Cardinal pilier = piliers->GetNumeroParCode(PiliersMetaMatiereBrevet.Valeurs[i], true);
      // A base without that pillar keeps the subject's own.
      if (pilier != 0)
        Appeler<mc::IServiceMetaMatiere>(
          ABase, [&](mc::IServiceMetaMatiere& S) { return S.ModifierPilierDeCompetence(n, pilier); });
      break;
    }
  }
}

void CreerLettresEnvoyeesDesSuivis(TBaseXiVlq& ABase) {
  using GIM = model::shared::TypeGenreIndividuMessage;
  auto* suivis = ABase.XiSuiviAbsenceRetard();
  auto* lettres = ABase.XiLettreType();
  auto* eleves = ABase.XiEleve();
  if (!suivis || !lettres || !eleves) return;
  for (Cardinal n : suivis->NumerosArticles()) {
    const auto* s = suivis->Lire(n);
    const auto* lt = s && s->NumeroLettreType ? lettres->Lire(s->NumeroLettreType) : nullptr;
    if (!lt) continue;
    const Cardinal eleve = EleveDuSuivi(ABase, *s);
    const auto* e = eleve ? eleves->Lire(eleve) : nullptr;
    if (!e) continue;
    const String interlocuteur = Elaguer(s->Envoi.Interlocuteur);
    const auto genre = static_cast<GIM>(lt->_GenreDestinataire);
    // No fallback recipient is guessed: a follow-up naming none of them gets no letter.
    const Cardinal destinataire = genre == GIM::GIM_Responsable    ? DestinataireResponsable(ABase, eleve, interlocuteur)
                                  : genre == GIM::GIM_MaitreDeStage ? DestinataireMaitreDeStage(ABase, eleve, interlocuteur)
                                                                    : 0;
    if (destinataire == 0) continue;
    const TDateTime date = s->Envoi.Date;
    const Cardinal classe = bp::ClasseDeLEleveEntreLesDates(eleve, date, date);
    const String nomClasse = classe ? bp::TClasse::StrNom(classe) : String();
    const String nomCible = Elaguer(e->Nom + u" " + e->Prenom);
    const String libelle = lt->Libelle;
    const Cardinal numeroLettreType = s->NumeroLettreType;
    const auto categorie = static_cast<model::shared::TypeCategorieMessage>(lt->_Categorie);
    Appeler<mc::IServiceLettreEnvoyeeQdr>(ABase, [&](mc::IServiceLettreEnvoyeeQdr& S) {
      Cardinal cree = 0;
      return S.Creer(String(), nullptr, genre, s->Envoi.Interlocuteur, destinataire, GIM::GIM_Eleve, nomCible, nomClasse,
                     eleve, categorie, date, libelle, numeroLettreType, objectdb::TypeProduitQuorvel::Tzq_VELMARE,
                     cree);
    });
  }
}

Cardinal CorrigerCoordonneesSMSAutorise(TBaseXiVlq& ABase) {
  auto* coordonnees = ABase.XiCoordonnees();
  if (!coordonnees) return 0;
  Cardinal corriges = 0;
  for (Cardinal n : coordonnees->NumerosArticles()) {
    const auto* c = coordonnees->Lire(n);
    if (!c) continue;
    // The byte as stored, whatever a Boolean should hold.
    unsigned char octet = 0;
    std::memcpy(&octet, &c->SMSAutorise, 1);
    if (octet == 0 || octet == 1) continue;
    const bool portable = !c->TelephonePortable.Numero.empty();
    if (Appeler<mc::IServiceCoordonnees>(ABase, [&](mc::IServiceCoordonnees& S) { return S.ModifierSMSAutorise(n, portable); }))
      ++corriges;
  }
  Compter(u"Coordonnées SMSAutorise corrigés : ", corriges);
  return corriges;
}

Cardinal CorrigerEtablissementsVides(TBaseXiVlq& ABase) {
  auto* etablissements = ABase.XiEtablissement();
  auto* eleves = ABase.XiEleve();
  if (!etablissements) return 0;
  Cardinal corriges = 0;
  for (Cardinal n : etablissements->NumerosArticles()) {
    const auto* e = etablissements->Lire(n);
    if (!e || !Blanc(e->Nom) || !Blanc(e->NumeroRNE) || !Blanc(e->Sigle) || !Blanc(e->Abreviation)) continue;
    if (eleves) {
      for (Cardinal el : eleves->NumerosArticlesDeDernierEtablissementNumero(n))
        Appeler<mc::IServiceEleve>(ABase, [&](mc::IServiceEleve& S) { return S.ModifierDernierEtablissement(el, 0); });
      for (Cardinal el : eleves->NumerosArticlesDEtablissementNumero(n, model::assessment::TypeGenresAnnees{model::assessment::TypeGenreAnnee::IA_Precedente}))
        Appeler<mc::IServiceEleve>(ABase,
                                   [&](mc::IServiceEleve& S) { return S.ModifierEtablissementAnneePrecedente(el, 0); });
    }
    if (auto* historiques = ABase.XiHistorique())
      for (Cardinal h : historiques->NumerosArticlesDEtablissementNumero(n)) {
        auto r = historiques->Get(h);
        r.NumeroEtablissement = 0;
        Appeler<mc::IServiceHistorique>(ABase, [&](mc::IServiceHistorique& S) { return S.Modifier(h, ContratDe<mc::TypeHistorique>(r)); });
      }
    if (SupprimerEtablissement(ABase, n)) ++corriges;
  }
  Compter(u"Etablissements Vides corrigés : ", corriges);
  return corriges;
}

void CorrigerCompetencesSousItems(TBaseXiVlq& ABase) {
  auto* sousItems = ABase.XiSousItem();
  auto* competences = ABase.XiCompetence();
  if (!sousItems || !competences) return;
  static const struct {
    const char16_t* Code;
    const char16_t* Competence;
  } kLiens[] = {{u"C1.4", u"IC1"}, {u"C1.6", u"IC3"}, {u"C4.2", u"IC12"}, {u"C4.5", u"IC14"}, {u"C5.1", u"IC17"}};
  for (const auto& l : kLiens) {
    const Cardinal competence = competences->NumeroArticleDIdCompetence(l.Competence);
    if (competence == 0) continue;
    for (Cardinal n : sousItems->NumerosArticles()) {
      const auto* s = sousItems->Lire(n);
      if (!s || s->Code != l.Code) continue;
      model::shared::TypeSousItem r = *s;
      r.NumeroCompetence = competence;
      ModifierSousItem(ABase, n, ContratDe<mc::TypeSousItem>(r));
      break;
    }
  }
}

void MettreAJourSerieSTA(TBaseXiVlq& ABase) {
  Signaler(u"Mise à jour de la série STA");
  auto* examens = ABase.XiExamenScolaire();
  auto* relations = ABase.XiRelationExamenScolaireMetaMatiere();
  auto* metas = ABase.XiMetaMatiere();
  if (!examens || !relations || !metas) return;
  const Cardinal sta = examens->NumeroArticleDeSerieBrevet(model::params::TypeBrevet::BrevetSTA);
  const Cardinal histoireDesArts = metas->TrouverNumeroDeLibelle(u"HISTOIRE DES ARTS", false);
  if (sta == 0 || histoireDesArts == 0) return;
  for (Cardinal n : relations->NumerosArticles()) {
    const auto* r = relations->Lire(n);
    if (!r || r->NumeroExamenScolaire != sta || r->NumeroMetaMatiere != histoireDesArts || r->Ordre != 12) continue;
    auto m = *r;
    m.Ordre = 11;
    Appeler<mc::IServiceRelationExamenScolaireMetaMatiere>(
        ABase, [&](mc::IServiceRelationExamenScolaireMetaMatiere& S) { return S.Modifier(n, ContratDe<mc::TypeRelationExamenScolaireMetaMatiere>(m)); });
  }
}

void RenommerMatiereEconomieFamiliale(TBaseXiVlq& ABase) {
  auto* metas = ABase.XiMetaMatiere();
  if (!metas) return;
  const Cardinal n = metas->TrouverNumeroDeLibelle(u"ECONOMIE FAMILIALE ET SOCIALE", false);
  const auto* m = n ? metas->Lire(n) : nullptr;
  if (!m) return;
  auto r = *m;
  r.Libelle = decltype(r.Libelle)(String(u"PREVENTION SANTE ENVIRONNEMENT"));
  Appeler<mc::IServiceMetaMatiere>(ABase, [&](mc::IServiceMetaMatiere& S) { return S.Modifier(n, ContratDe<mc::TypeMetaMatiere>(r), true); });
}

void CreerCompetenceAutoEvaluationManquante(TBaseXiVlq& ABase) {
  auto* competences = ABase.XiCompetence();
  auto* piliers = ABase.XiPilierDeCompetence();
  auto* paliers = ABase.XiPalier();
  auto* elements = ABase.XiElementPilierDeCompetence();
  if (!competences || !piliers || !paliers || !elements) return;
  if (competences->NumeroArticleDIdCompetence(u"2010AI1-3") != 0) return;
  const Cardinal element = elements->NumeroArticleDePilierPalierEtOrdre(piliers->GetNumeroAutonomieEtInitiative(),
                                                                         paliers->GetNumeroPalierCollege(), 1);
  if (element == 0) return;
  Integer ordre = 0;
  for (Cardinal c : competences->NumeroArticlesSelonOrdreDElementPilier(element))
    if (const auto* r = competences->Lire(c)) ordre = std::max(ordre, r->Ordre);
  CreerCompetence(ABase, element, ordre + 1,
                  u"Savoir s\u2019autoévaluer et être capable de décrire ses intérêts, ses compétences et ses acquis",
                  u"2010AI1-3", false);
}

Cardinal ForcerDroitsPublipostageMaitresDeStage(TBaseXiVlq& ABase) {
  auto* maitres = ABase.XiMaitreDeStage();
  if (!maitres) return 0;
  Cardinal corriges = 0;
  for (Cardinal n : maitres->NumerosArticles()) {
    const auto* m = maitres->Lire(n);
    if (!m || (m->DestinataireCourrier && m->DestinataireBulletin && m->SMSAutorise)) continue;
    bool fait = Appeler<mc::IServiceMaitreDeStage>(
        ABase, [&](mc::IServiceMaitreDeStage& S) { return S.ModifierDestinataireCourrier(n, true); });
    fait &= Appeler<mc::IServiceMaitreDeStage>(
        ABase, [&](mc::IServiceMaitreDeStage& S) { return S.ModifierDestinataireBulletin(n, true); });
    fait &= Appeler<mc::IServiceMaitreDeStage>(ABase,
                                               [&](mc::IServiceMaitreDeStage& S) { return S.ModifierSMSAutorise(n, true); });
    if (fait) ++corriges;
  }
  Compter(u"ForcerDroitsPublipostageMaitresDeStage corrigés : ", corriges);
  return corriges;
}

void ForcerAutorisationsCourrierPersonnelsEtInspecteurs(TBaseXiVlq& ABase) {
  auto* coordonnees = ABase.XiCoordonnees();
  if (!coordonnees) return;
  const auto courrier = [&](Cardinal ACoordonnees) {
    Appeler<mc::IServiceCoordonnees>(
        ABase, [&](mc::IServiceCoordonnees& S) { return S.ModifierCourrierPapierAutorise(ACoordonnees, true); });
  };
  if (auto* personnels = ABase.XiPersonnel())
    for (Cardinal n : personnels->NumerosArticles())
      if (const auto* p = personnels->Lire(n))
        if (const auto* c = p->NumeroCoordonnees ? coordonnees->Lire(p->NumeroCoordonnees) : nullptr;
            c && !c->CourrierPapierAutorise)
          courrier(p->NumeroCoordonnees);
  if (auto* inspecteurs = ABase.XiInspecteurPedagogique())
    for (Cardinal n : inspecteurs->NumerosArticles()) {
      const auto* i = inspecteurs->Lire(n);
      const Cardinal k = i ? i->NumeroCoordonnees : 0;
      const auto* c = k ? coordonnees->Lire(k) : nullptr;
      if (!c || (c->SMSAutorise && c->EMailAutorise && c->CourrierPapierAutorise)) continue;
      Appeler<mc::IServiceCoordonnees>(ABase, [&](mc::IServiceCoordonnees& S) { return S.ModifierSMSAutorise(k, true); });
      Appeler<mc::IServiceCoordonnees>(ABase,
                                       [&](mc::IServiceCoordonnees& S) { return S.ModifierEMailAutorise(k, true); });
      courrier(k);
    }
}

Cardinal CreerInfosBrevetManquantes(TBaseXiVlq& ABase) {
  auto* eleves = ABase.XiEleve();
  auto* infos = ABase.XiInfosBrevetEleve();
  if (!eleves || !infos) return 0;
  Cardinal creees = 0;
  for (Cardinal e : eleves->NumerosArticles()) {
    const auto* r = eleves->Lire(e);
    if (!r || r->Historique || ba::TInfosBrevetEleve::GetArticleNumero(e) != 0) continue;
    if (ba::CreerInfosBrevetEleve(e, 0)) ++creees;
  }
  Compter(u"Infos Brevet créées ", creees);
  return creees;
}

void AffecterAutorisationParDefautPersonnels(TBaseXiVlq& ABase) {
  auto* personnels = ABase.XiPersonnel();
  auto* profils = ABase.XiAutorisationPersonnel();
  if (!personnels || !profils) return;
  core::TCardinalDynArray numeros = profils->NumerosArticles();
  std::sort(numeros.begin(), numeros.end());
  if (numeros.empty()) return;
  const Cardinal premier = numeros.front();
  for (Cardinal n : personnels->NumerosArticles())
    if (const auto* p = personnels->Lire(n); p && p->NumeroAutorisation == 0)
      Appeler<mc::IServicePersonnel>(ABase, [&](mc::IServicePersonnel& S) { return S.ModifierAutorisation(n, premier); });
}

void AfficherMatiereHistoireDesArts(TBaseXiVlq& ABase) {
  const auto* parametres = ABase.ParametresBrevet();
  if (!parametres || !parametres->MasquerMatiereHistoireDesArts() || !ABase.ListeProxies()) return;
  Appeler<mc::IServiceParametresBrevet>(
      ABase, [](mc::IServiceParametresBrevet& S) { S.ModifierMasquerMatiereHistoireDesArts(false); });
}

Cardinal NettoyerRelationElevePilierObsoletes(TBaseXiVlq& ABase) {
  auto* relations = ABase.XiRelationElevePilierDeCompetence();
  if (!relations) return 0;
  std::map<Cardinal, std::set<Cardinal>> servicesDeLEleve;
  core::TCardinalDynArray obsoletes;
  for (Cardinal n : relations->NumerosArticles()) {
    const auto* r = relations->Lire(n);
    if (!r || r->NumeroService == 0) continue;
    auto it = servicesDeLEleve.find(r->NumeroEleve);
    if (it == servicesDeLEleve.end()) {
      core::TCardinalDynArray liste;
      ba::TService::GetListeDesServicesDeLEleve(r->NumeroEleve, liste);
      it = servicesDeLEleve.emplace(r->NumeroEleve, std::set<Cardinal>(liste.begin(), liste.end())).first;
    }
    if (!it->second.count(r->NumeroService)) obsoletes.push_back(n);
  }
  mc::EnveloppeTableau<mc::IServiceRelationElevePilierDeCompetence>(
      ABase.ListeProxies(), obsoletes,
      [](mc::IServiceRelationElevePilierDeCompetence& S, const core::TCardinalDynArray& t,
         objectdb::TypeOptionOperationTableau o) { return S.SupprimerTableau(t, o); });
  const auto nombre = static_cast<Cardinal>(obsoletes.size());
  Compter(u"Nettoyage RelationElevePilier obsoletes : ", nombre);
  return nombre;
}

Cardinal ActiverPeriodesServices(TBaseXiVlq& ABase) {
  auto* services = ABase.XiService();
  auto* relations = ABase.XiRelationPeriodeNotationService();
  if (!services || !relations) return 0;
  // A service's notation periods are those its rows make active.
  const auto periodesActives = [&](Cardinal AService) {
    core::TCardinalDynArray r;
    for (Cardinal n : relations->NumerosArticlesDeServiceNumero(AService))
      if (const auto* p = relations->Lire(n); p && p->PeriodeActive) r.push_back(p->NumeroPeriodeNotation);
    return r;
  };
  Cardinal activees = 0;
  const auto activer = [&](Cardinal APeriode, Cardinal AService) {
    const Cardinal n = relations->NumeroArticleDePeriodeNotationEtService(APeriode, AService);
    const auto* p = n ? relations->Lire(n) : nullptr;
    if (p && !p->PeriodeActive && ba::ModifierPeriodeActiveRelationPeriodeNotationService(n, true)) ++activees;
  };
  for (Cardinal s : services->NumerosArticles()) {
    const auto* r = services->Lire(s);
    if (!r || r->GetEstService()) continue;
    const Cardinal pere = services->GetNumeroPere(*r);
    if (pere == 0 || pere == s) continue;
    for (Cardinal p : periodesActives(s)) activer(p, pere);
  }
  for (Cardinal s : services->NumerosArticles()) {
    const auto* r = services->Lire(s);
    if (!r || !r->GetEstService() || !r->EstEnCoEnseignement) continue;
    core::TCardinalDynArray sousServices;
    ba::GetNumerosSousServicesDuServiceNumero(s, sousServices);
    for (Cardinal p : periodesActives(s))
      for (Cardinal ss : sousServices) activer(p, ss);
  }
  Compter(u"Periodes activées sur les services  ", activees);
  return activees;
}

void CreerEpreuvesBrevetInitiales(TBaseXiVlq& ABase) {
  namespace mp = model::params;
  using O = model::shared::TypeOrigineCreationMetaMatiere;
  auto* examens = ABase.XiExamenScolaire();
  auto* metas = ABase.XiMetaMatiere();
  if (!examens || !metas) return;
  mp::TypeTableauEpreuveBrevet epreuves{};
  mp::TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(epreuves);
  // The built-in meta-subjects, by origin (each subject's rank plus one).
  std::map<O, Cardinal> parOrigine;
  for (Cardinal n : metas->NumerosArticles())
    if (const auto* m = metas->Lire(n); m && m->OrigineCreation != O::OCMM_Utilisateur)
      parOrigine.emplace(m->OrigineCreation, n);
  for (std::size_t s = 0; s < mp::kNombreSeriesBrevetDefinies; ++s) {
    const auto serie = static_cast<mp::TypeBrevet>(s);
    const Cardinal examen = examens->NumeroArticleDeSerieBrevet(serie);
    if (examen == 0) continue;
    for (std::size_t i = 0; i < mp::kNombreMetaMatieresBrevet; ++i) {
      const auto& e = epreuves[static_cast<mp::TypeEnumereMetaMatiereBrevet>(i)][serie];
      const auto meta = parOrigine.find(static_cast<O>(i + 1));
      if (e.Ordre == 0 || meta == parOrigine.end()) continue;
      Cardinal cree = 0;
      Appeler<mc::IServiceRelationExamenScolaireMetaMatiere>(ABase, [&](mc::IServiceRelationExamenScolaireMetaMatiere& S) {
        return S.AjouterMetaMatiereALExamenScolaire(meta->second, examen, e.Ordre, String(e.Code), e.Coefficient,
                                                    e.NonCalculee, e.Facultatif, cree);
      });
    }
  }
}

void MettreAJourBrevet2011(TBaseXiVlq& ABase) {
  namespace mp = model::params;
  Signaler(u"Mise à jour du Brevet 2011");
  auto* examens = ABase.XiExamenScolaire();
  auto* eleves = ABase.XiEleve();
  auto* relations = ABase.XiRelationExamenScolaireMetaMatiere();
  auto* metas = ABase.XiMetaMatiere();
  if (!examens || !eleves || !relations || !metas) return;
  static const std::pair<mp::TypeBrevet, mp::TypeBrevet> kDeplacements[] = {
      {mp::TypeBrevet::BrevetSCLV2_HISTOIRE_DES_ARTS, mp::TypeBrevet::BrevetSCLV2_SANSOPTION},
      {mp::TypeBrevet::BrevetSCDPRO_HISTOIRE_DES_ARTS, mp::TypeBrevet::BrevetSCDPRO_SANSOPTION}};
  for (const auto& [depuis, vers] : kDeplacements) {
    const Cardinal ancien = examens->NumeroArticleDeSerieBrevet(depuis);
    const Cardinal nouveau = examens->NumeroArticleDeSerieBrevet(vers);
    if (ancien == 0 || nouveau == 0) continue;
    for (Cardinal e : eleves->NumerosArticlesDExamenScolaireNumero(ancien))
      Appeler<mc::IServiceEleve>(ABase, [&](mc::IServiceEleve& S) { return S.ModifierExamenScolaire(e, nouveau); });
  }
  for (Cardinal n : relations->NumerosArticles())
    Appeler<mc::IServiceRelationExamenScolaireMetaMatiere>(
        ABase, [&](mc::IServiceRelationExamenScolaireMetaMatiere& S) { return S.Supprimer(n); });
  CreerEpreuvesBrevetInitiales(ABase);
  const String libelle = mp::LibellesCourtsMetaMatiereBrevet[mp::TypeEnumereMetaMatiereBrevet::Histoire_Des_Arts];
  const Cardinal n = metas->TrouverNumeroDeLibelle(libelle, false);
  const auto* m = n ? metas->Lire(n) : nullptr;
  if (!m) return;
  auto r = *m;
  r.Libelle = decltype(r.Libelle)(libelle);
  Appeler<mc::IServiceMetaMatiere>(ABase, [&](mc::IServiceMetaMatiere& S) { return S.Modifier(n, ContratDe<mc::TypeMetaMatiere>(r), true); });
}

// ---- the two tables ----

void AppliquerCorrectionsSelonVersion(const TypeVersion& V, objectdb::TNetBase& ABase) {
  auto* xi = dynamic_cast<TBaseXiVlq*>(ABase.GetBaseXi());
  if (!xi) return;
  const TBaseCouranteConversion courante(ABase);
  TBaseXiVlq& b = *xi;
  const bool avant12 = V.InferieurA(TypeVersion(12, 0, 0, 0), 4);
  if (V.InferieurA(TypeVersion(10, 0, 0, 0), 3)) {
    Corriger(u"RelationsClassePilier", [] { bp::CreerRelationsClassePilierDeCompetenceParDefaut(); });
    Corriger(u"RelationsPiliersBrevet", [&] { CorrigerRelationsPiliersBrevet(b); });
  }
  if (V.NoVersion == 10) Corriger(u"RelationsClassePilier", [] { bp::CreerRelationsClassePilierDeCompetenceParDefaut(); });
  // Below 11.0.0 the internships' referent teachers came from an older
  // layout that this program does not read: nothing to carry over.
  if (V.InferieurA(TypeVersion(11, 0, 0, 0), 3))
    Corriger(u"RelationsMetaMatiereEleve", [&] { CreerRelationsMetaMatiereEleveDesExamens(b); });
  if (avant12) {
    Corriger(u"BornerDatesFin", [&] {
      BornerDatesFinRelationsGroupeEleve(b);
      BornerDatesFinRelationsClasseEleve(b);
    });
    Corriger(u"EtiquettesCours",
             [&] { formats::shared::TNetEtiquetteCours::SupprimerAnciennesEtiquettesPreExistantesAvantMarvix(&b); });
    Corriger(u"SupprimerArticlesVidesAnciens", [&] { SupprimerArticlesVidesAnciens(b); });
  }
  Corriger(u"SupprimerEtablissementsInutilises", [&] { SupprimerEtablissementsInutilises(b); });
  if (avant12) Corriger(u"AssocierMetaMatieresAuxPiliers", [&] { AssocierMetaMatieresAuxPiliers(b); });
  if (avant12) Corriger(u"CreerLettresEnvoyeesDesSuivis", [&] { CreerLettresEnvoyeesDesSuivis(b); });
  if (!avant12) Corriger(u"CorrigerCoordonneesSMSAutorise", [&] { CorrigerCoordonneesSMSAutorise(b); });
  if (V.InferieurA(TypeVersion(12, 0, 0, 14), 4)) Corriger(u"CorrigerEtablissementsVides", [&] { CorrigerEtablissementsVides(b); });
  Corriger(u"NettoyerRelationElevePilierObsoletes", [&] { NettoyerRelationElevePilierObsoletes(b); });
  Corriger(u"ActiverPeriodesServices", [&] { ActiverPeriodesServices(b); });
}

void TraiterApresChargementSelonVersion(const TypeVersion& V, objectdb::TNetBase& ABase) {
  auto* xi = dynamic_cast<TBaseXiVlq*>(ABase.GetBaseXi());
  if (!xi) return;
  const TBaseCouranteConversion courante(ABase);
  TBaseXiVlq& b = *xi;
  Corriger(u"Responsables", [&] { bp::TGestionResponsable::TraitementApresChargementBase(V, &ABase); });
  Corriger(u"RelationsElevePilier", [&] { TTraitementRelationElevePilierDeCompetence::TraitementApresChargementBase(V, ABase); });
  Corriger(u"Stages", [&] {
    if (const auto* chargement = ABase.GetChargement()) bp::TTraitementStage::TraitementApresChargementBase(V, *chargement);
  });
  // Their answers are not the load's.
  Corriger(u"VerificateursPublics", [&] {
    TVerificateurInternetRelationActualitePublic::TraitementApresChargementBase(V, ABase);
    TVerificateurInternetRelationEvenementPublic::TraitementApresChargementBase(V, ABase);
  });
  if (V.InferieurA(TypeVersion(12, 0, 0, 0), 4)) Corriger(u"DatesPublierBrevet", [] { bp::InitialiserDatesPublierBrevet(); });
  if (V.InferieurA(TypeVersion(12, 0, 0, 6), 4)) {
    Corriger(u"ForcerDroitsPublipostageMaitresDeStage", [&] { ForcerDroitsPublipostageMaitresDeStage(b); });
    Corriger(u"ForcerAutorisationsCourrier", [&] { ForcerAutorisationsCourrierPersonnelsEtInspecteurs(b); });
  }
  Corriger(u"CompetenceAutoEvaluation", [&] { CreerCompetenceAutoEvaluationManquante(b); });
  if (V.InferieurA(TypeVersion(12, 0, 0, 5), 4)) Corriger(u"CorrigerCoordonneesSMSAutorise", [&] { CorrigerCoordonneesSMSAutorise(b); });
  if (V.InferieurA(TypeVersion(12, 0, 0, 8), 4)) Corriger(u"CreerInfosBrevetManquantes", [&] { CreerInfosBrevetManquantes(b); });
  if (V.InferieurA(TypeVersion(12, 0, 0, 11), 4)) Corriger(u"CorrigerCompetencesSousItems", [&] { CorrigerCompetencesSousItems(b); });
  if (V.InferieurA(TypeVersion(12, 0, 0, 12), 4))
    Corriger(u"AffecterAutorisationParDefautPersonnels", [&] { AffecterAutorisationParDefautPersonnels(b); });
  Corriger(u"MettreAJourBrevet2011", [&] {
    if (V.InferieurA(TypeVersion(12, 0, 0, 13), 4) ||
        !ba::TRelationExamenScolaireMetaMatiere::HistoireDesArtsDansSerieCollegeLV2EstConformeBrevet2011())
      MettreAJourBrevet2011(b);
  });
  if (V.InferieurA(TypeVersion(12, 0, 0, 15), 4)) {
    Corriger(u"MettreAJourSerieSTA", [&] { MettreAJourSerieSTA(b); });
    Corriger(u"AfficherMatiereHistoireDesArts", [&] { AfficherMatiereHistoireDesArts(b); });
    Corriger(u"RenommerMatiereEconomieFamiliale", [&] { RenommerMatiereEconomieFamiliale(b); });
  }
}

}  // namespace basefiles
