#include "sessionweb/VlqHttpDonneesPage.h"

#include <array>

#include "business/assessment/ServiceVlq_JourFerie.h"
#include "business/assessment/VlqHeures.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqInfoMedicale.h"
#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "core/Traduction.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "donneesweb/LiaisonsXml.h"
#include "donneesweb/VlqHttpDivers.h"
#include "donneesweb/VlqHttpDonneesDivers.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_EtablissementBase.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"
#include "sessionweb/VlqHttpDonneesTraductions.h"

namespace sessionweb {

using core::Cardinal;
using core::Integer;
using core::String;
using donneesweb::TVlqHttpDivers;
using webclient::TXmlDonneesProduit;
using E = TypeGenreEspace;

namespace {

// A caption, and where the teacher or the parent space has its own.
struct TypeLibelleOnglet {
  const char16_t* Libelle;
  const char16_t* Professeur = nullptr;
  const char16_t* Parent = nullptr;
};

constexpr std::array<TypeLibelleOnglet, kNombreGenresOnglet> kLibellesOnglets = {{
    {u""},
    {u""},
    {u"Vie de l'établissement"},
    {u"Notes"},
    {u"Bulletins"},
    {u"Vie scolaire"},
    {u"Mes données"},
    {u""},
    {u"Actualités"},
    {u"Agenda"},
    {u"Menus"},  // 10
    {u"Vacances"},
    {u"Relevé de notes"},
    {u"Bulletin de l'élève"},
    {u"Liste des orientations"},
    {u"Voeux et décisions"},
    {u"Emploi du temps", u"Personnel"},
    {u"Cahier de textes", u"Récapitulatif"},
    {u"Remplacements"},
    {u"Absences"},
    {u"Dossier de la vie scolaire"},  // 20
    {u"Compte", nullptr, u"Compte parent"},
    {u"Compte enfant"},
    {u"Saisie"},
    {u""},
    {u"Appréciations professeurs"},
    {u""},
    {u"Appréciations générales"},
    {u"Saisie"},
    {u"Feuille d'appel"},
    {u"Appréciation du relevé"},  // 30
    {u""},
    {u"Options générales"},
    {u"Télécharger le client VELMARE"},
    {u"Fiche brevet", u"Fiche"},
    {u"Gadget Windows"},
    {u"Informations médicales"},
    {u"Liste des professeurs"},
    {u"Graphique"},
    {u"Résultats"},
    {u"Orientations"},  // 40
    {u"Conseil de classe"},
    {u"Fiche de stage"},
    {u"Absences"},
    {u"Suivi pluriannuel"},
    {u"Compétences", u"Validation"},
    {u"Choix de la langue vivante"},
    {u""},
    {u""},
    {u"Informations personnelles"},
    {u"B2i", u"Feuille de position B2i"},  // 50
    {u"Validation du B2i"},
    {u"Stage"},
    {u"Saisie des appréciations"},
    {u"Envoi d'e-mail à l'établissement"},
    {u"Compétences/B2i"},
    {u"Evaluations"},
    {u"Brevet"},
    {u"Equipe pédagogique"},
    {u"Emploi du temps"},
    {u"Mes classes"},  // 60
    {u"Cahier de textes"},
    {u"Visualisation par classe"},
    {u"Fiche scolaire"},
}};

bool EspaceEstPublie(E AGenre) {
  const auto gestion = core::TSingletonDictionnaireExtensions::GetExtension<webserver::IGestionPublicationServeurHttp>(
      webserver::IGestionPublicationServeurHttp::IID);
  return gestion && gestion->EspacePublie(AGenre);
}

bool EstMobile(E AGenre) { return AGenre >= E::Mobile_Eleve && AGenre <= E::Mobile_Commun; }

Cardinal NoeudEspace(E AGenre) {
  return TVlqHttpDivers::Table().GetCategorie(0, model::shared::TypeChaineCourte30(u"Espace"),
                                              static_cast<Cardinal>(AGenre));
}

void EcrireBlocMobile(TNoeudXml AReponse, E AGenre) {
  using O = model::shared::TypeGenreOngletInternet;
  const E web = webclient::EspaceDeBureau(AGenre);
  auto& table = TVlqHttpDivers::Table();
  const TNoeudXml mobile = TXmlDonneesProduit::CreerCategorie(AReponse, u"Mobile", -1, -1);
  const auto onglet = [&](O AOnglet) {
    TXmlDonneesProduit::CreerCategorie(mobile, u"Onglet", static_cast<Integer>(AOnglet), -1);
  };
  if (AGenre == E::Mobile_Professeur) {
    onglet(O::Onglet_EmploiDuTemps);
    onglet(O::Onglet_Menus);
  } else {
    if (table.GetOngletPublie(web, O::Onglet_EmploiDuTemps)) onglet(O::Onglet_EmploiDuTemps);
    if (table.GetOngletPublie(web, O::Onglet_CahierDeTexte)) {
      onglet(O::Onglet_CahierDeTextes_Contenu);
      onglet(O::Onglet_CahierDeTextes_TravailAFaire);
    }
    if (table.GetOngletPublie(web, O::Onglet_Releve)) onglet(O::Onglet_Releve);
    if (table.GetOngletPublie(web, O::Onglet_Menus)) onglet(O::Onglet_Menus);
  }
  const Cardinal espace = NoeudEspace(web);
  if (espace == 0) return;
  TXmlDonneesProduit::CreerString(AReponse, u"Nom", TVlqHttpDivers::GetTraductionPublication(espace, u"Nom", 0));
  for (const char16_t* c : {u"Couleur_Fond", u"Couleur_Texte", u"Couleur_Intermediaire"})
    TXmlDonneesProduit::CreerColor(AReponse, c, TVlqHttpDivers::GetCouleurPublication(espace, c, 0));
}

bool AvecEspaceMobile(E AGenre) {
  switch (AGenre) {
    case E::Espace_Professeur: return EspaceEstPublie(E::Mobile_Professeur);
    case E::Espace_Parent: return EspaceEstPublie(E::Mobile_Parent);
    case E::Espace_Eleve: return EspaceEstPublie(E::Mobile_Eleve);
    default: return false;
  }
}

String DeuxChiffres(Cardinal ANombre) {
  String r = String(ANombre < 10 ? u"0" : u"") + platform::U16(std::to_string(ANombre));
  return r;
}

String Nombre(Cardinal ANombre) { return platform::U16(std::to_string(ANombre)); }

void EcrireGeneral(TNoeudXml AReponse, E AGenre) {
  const TNoeudXml general = TXmlDonneesProduit::CreerCategorie(AReponse, u"General", -1, -1);
  const auto info = core::GetInformationApplication();
  const core::TypeVersion v = info ? info->GetVersion() : core::TypeVersion();
  if (AGenre == E::Espace_Professeur || AGenre == E::Espace_Etablissement)
    TXmlDonneesProduit::CreerString(general, u"UrlInstallClient",
                                    u"InstVelmareClient" + Nombre(v.NoVersion) + Nombre(v.NoSousVersion) +
                                        DeuxChiffres(v.NoRelease) + DeuxChiffres(v.NoSousRelease) + u".exe");
  if (AGenre == E::Espace_Professeur)
    TXmlDonneesProduit::CreerString(general, u"UrlManuelEnseignant",
                                    TReglageManuelEnseignant::Hote() + u"/telechargement.php?doc=brisquet&version=" +
                                        Nombre(v.NoVersion) + u"." + Nombre(v.NoSousVersion) + u"." +
                                        Nombre(v.NoRelease) + u"." + Nombre(v.NoSousRelease));
  TXmlDonneesProduit::CreerBoolean(general, u"AvecChoixConnexion", AGenre == E::Espace_Professeur);
  auto& base = model::queries::BaseXiVlqCourante();
  TXmlDonneesProduit::CreerString(general, u"NomEtablissement", base.RequetesEtablissementBase()->NomPrincipal());
  const auto* annee = base.ParametresAnnee();
  const auto* grille = base.ParametresGrille();
  if (!annee || !grille) return;
  const core::TDateTime lundi = annee->DateDebutPremiereSemaine();
  TXmlDonneesProduit::CreerDateTime(general, u"PremierLundi", lundi, false);
  TXmlDonneesProduit::CreerDateTime(general, u"PremiereDate", annee->PremiereDate(), false);
  TXmlDonneesProduit::CreerDateTime(general, u"DerniereDate", annee->DerniereDate(), false);
  const Cardinal parJour = grille->PlacesParJour();
  const Integer parHeure = grille->DureePlaceEnMinutes() > 0 ? 60 / grille->DureePlaceEnMinutes() : 0;
  TXmlDonneesProduit::CreerCardinal(general, u"PlacesParJour", parJour);
  TXmlDonneesProduit::CreerCardinal(general, u"PlacesParHeure", static_cast<Cardinal>(parHeure));
  TXmlDonneesProduit::CreerCardinal(general, u"PlaceDemiJournee", grille->PlaceDemiJournee());
  TXmlDonneesProduit::CreerBoolean(general, u"AvecHeuresPleinesApresMidi", grille->AvecHeuresPleinesApresMidi());
  // Weekday i (0 Monday) of the grid, read on the dates of week 1.
  const auto ouvert = [&](int i) { return grille->EstOuvertHebdo(grille->DateEnJourHebdo(lundi + i)); };
  std::vector<bool> jours(7);
  for (int i = 0; i < 7; ++i) jours[static_cast<size_t>(i)] = ouvert(i);
  TXmlDonneesProduit::CreerChampsDeBits(general, u"JoursOuvres", jours);
  for (const auto demi : {model::params::TypeDemiJournee::Matin, model::params::TypeDemiJournee::ApresMidi}) {
    std::vector<bool> demis(7);
    for (int i = 0; i < 7; ++i) {
      const Integer zkt = grille->DateEnJourZKT(lundi + i);
      demis[static_cast<size_t>(i)] = ouvert(i) && zkt >= 0 && !grille->EstLibre(demi, static_cast<Cardinal>(zkt));
    }
    TXmlDonneesProduit::CreerChampsDeBits(general, u"DemiJourneesOuvrees", demis);
  }
  std::vector<bool> feries(364);
  for (size_t i = 0; i < feries.size(); ++i)
    feries[i] = business::assessment::EstUnJourFerie(lundi + static_cast<double>(i));
  TXmlDonneesProduit::CreerChampsDeBits(general, u"JoursFeries", feries);
  if (const auto* notation = base.ParametresNotation()) {
    donneesweb::TXmlDonneesVelmare::CreerNote(
        general, u"BaremeNotation", static_cast<business::assessment::TypeNote>(notation->BaremeServiceNotation()));
    for (const Cardinal taille : notation->TableauTailleMaxAppreciation())
      TXmlDonneesProduit::CreerCardinal(general, u"TailleMaxAppreciation", taille);
  }
  if (parJour > 0)
    TXmlDonneesProduit::CreerDateTime(
        general, u"PremiereHeure",
        business::assessment::StrHeureEnDate(business::assessment::StrLibelleHeureDebutPlace(0)), true);
  const TNoeudXml heures = TXmlDonneesProduit::CreerCategorie(general, u"ListeHeures", -1, -1);
  for (Cardinal g = 0; g <= parJour; ++g)
    TXmlDonneesProduit::CreerCategorie(heures, u"Heure", static_cast<Integer>(g), -1,
                                       business::assessment::StrLibelleHeureDebutPlace(g), -1,
                                       business::assessment::IndicateurLibelleHeureDePlace(g, false));
}

// The request's student, when his row exists.
const model::assessment::TypeEleve* EleveDeLaRequete(TNoeudXml ARequete, Cardinal& ANumero) {
  ANumero = 0;
  donneesweb::TXmlDonneesEleve::GetNumeroNoeud(ANumero, ARequete, u"Eleve");
  auto* eleves = model::queries::BaseXiVlqCourante().XiEleve();
  return eleves && ANumero != 0 ? eleves->Lire(ANumero) : nullptr;
}

const model::shared::TypeDossierMedical* DossierMedical(Cardinal ANumero) {
  auto* dossiers = model::queries::BaseXiVlqCourante().XiDossierMedical();
  return dossiers && ANumero != 0 ? dossiers->Lire(ANumero) : nullptr;
}

// One "Allergies" or "Restrictions" block: every item of the kind, active
// when the file lists it.
void EcrireInfosMedicales(TNoeudXml AReponse, core::StringView ABloc, core::StringView AElement,
                          const objectdb::TCardinalDynArray& AInfos, Cardinal ADossier) {
  const TNoeudXml bloc = TXmlDonneesProduit::CreerCategorie(AReponse, ABloc, -1, -1);
  for (const Cardinal info : AInfos) {
    const TNoeudXml noeud = donneesweb::TXmlDonneesInfoMedicale::CreerNoeud(bloc, AElement, info);
    TXmlDonneesProduit::CreerBoolean(noeud, u"Actif", business::people::DossierMedicalAInfo(ADossier, info));
  }
}

TCodeurRessourcePourUrl& CodeurRessourcePourUrl() {
  static platform::EtatProcessus<TCodeurRessourcePourUrl> codeur("sessionweb.CodeurRessourcePourUrl");
  return *codeur;
}

}  // namespace

String StrNomMedecin(Cardinal ANumeroDossierMedical) {
  const auto* d = DossierMedical(ANumeroDossierMedical);
  return d ? d->NomMedecin : String();
}

String StrTelephoneMedecin(Cardinal ANumeroDossierMedical) {
  const auto* d = DossierMedical(ANumeroDossierMedical);
  return d ? d->TelephoneMedecin : String();
}

String StrCommentaireDossierMedical(Cardinal ANumeroDossierMedical, bool AUneLigne) {
  const auto* d = DossierMedical(ANumeroDossierMedical);
  if (!d) return {};
  String r = d->CommentaireParent;
  if (!AUneLigne) return r;
  for (size_t p = r.find(u"\r\n"); p != String::npos; p = r.find(u"\r\n", p + 1)) r.replace(p, 2, u" ");
  return r;
}

void TCodeRessourcePourUrl::Installer(TCodeurRessourcePourUrl ACodeur) { CodeurRessourcePourUrl() = std::move(ACodeur); }

String TCodeRessourcePourUrl::Coder(Cardinal AIdentEleve) {
  const auto& codeur = CodeurRessourcePourUrl();
  return codeur ? codeur(AIdentEleve) : String();
}

core::String& TReglageManuelEnseignant::Hote() {
  static platform::EtatProcessus<core::String> hote("sessionweb.HoteManuelEnseignant");
  return *hote;
}

String StrLibelleOnglet(unsigned AGenreOnglet, TypeGenreEspace AGenreEspace) {
  if (AGenreOnglet >= kNombreGenresOnglet) return {};
  const auto& l = kLibellesOnglets[AGenreOnglet];
  if (AGenreEspace == E::Espace_Professeur && l.Professeur) return l.Professeur;
  if (AGenreEspace == E::Espace_Parent && l.Parent) return l.Parent;
  return l.Libelle;
}

String StrLibelleImpressionOnglet(unsigned AGenreOnglet) {
  using O = model::shared::TypeGenreOngletInternet;
  return AGenreOnglet == static_cast<unsigned>(O::Onglet_EmploiDuTemps) ||
                 AGenreOnglet == static_cast<unsigned>(O::Onglet_EmploiDuTempsClasse)
             ? String(u"Emploi du temps")
             : String();
}

void THttpDonneesPage::Espace(TNoeudXml AReponse, TNoeudXml ARequete, TypeGenreEspace& AGenreEspace) {
  Integer genre = -1;
  TXmlDonneesProduit::GetGenre(genre, ARequete, u"Espace");
  AGenreEspace = static_cast<E>(genre);
  if (EstMobile(AGenreEspace)) {
    EcrireBlocMobile(AReponse, AGenreEspace);
  } else {
    TXmlDonneesProduit::CreerBoolean(AReponse, u"AvecEspaceMobile", AvecEspaceMobile(AGenreEspace));
    if (const Cardinal espace = NoeudEspace(AGenreEspace)) TVlqHttpDivers::EcrirePublicationXml(AReponse, espace, true);
  }
  if (const Cardinal onglets = TVlqHttpDivers::Table().GetCategorie(0, model::shared::TypeChaineCourte30(u"Onglets"), 0))
    TVlqHttpDivers::EcrirePublicationXml(AReponse, onglets, true);
  THttpTraductions::Global(AReponse, ARequete, AGenreEspace);
  EcrireGeneral(AReponse, AGenreEspace);
  THttpParametresDePublication::AjouterVersion(AReponse);
}

void THttpDonneesPage::PageTraitementEnCours(TNoeudXml AReponse, TNoeudXml ARequete,
                                             webclient::THttpBufferSaisieClientLeger* ABuffer) {
  Cardinal numero = 0;
  TXmlDonneesProduit::GetNumero(numero, ARequete, u"Traitement");
  if (!ABuffer || numero == 0) return;
  Integer position = 0, total = 0;
  bool enCours = false;
  if (ABuffer->UneRequeteSaisiesEstEnAttente(static_cast<Integer>(numero), position, enCours, total))
    TXmlDonneesProduit::CreerCategorie(AReponse, u"Traitement", -1, numero);
}

void THttpDonneesPage::PageCompte(TNoeudXml AReponse, TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case E::Espace_Professeur:
      TXmlDonneesProduit::CreerCategorie(AReponse, u"Compte", 0, -1);
      TXmlDonneesProduit::CreerCategorie(AReponse, u"Compte", 1, -1);
      break;
    case E::Espace_Parent:
    case E::Espace_Eleve:
    case E::Espace_Entreprise:
    case E::Espace_Academie:
    case E::Espace_Etablissement: TXmlDonneesProduit::CreerCategorie(AReponse, u"Compte", 0, -1); break;
    default: break;
  }
}

void THttpDonneesPage::PageCompteEleve(TNoeudXml AReponse, TNoeudXml ARequete) {
  Cardinal numero = 0;
  const auto* eleve = EleveDeLaRequete(ARequete, numero);
  if (!eleve) return;
  TXmlDonneesProduit::CreerString(AReponse, u"Identifiant", core::LoginCrypteVersChaine(eleve->Login));
  if (!eleve->MasquerMDP)
    TXmlDonneesProduit::CreerString(AReponse, u"MotDePasse", core::MotDePasseCrypteVersChaine(eleve->MotDePasse));
}

void THttpDonneesPage::PageCompteGadgets(TNoeudXml AReponse, TNoeudXml ARequete, TypeGenreEspace AGenreEspace) {
  Cardinal numero = 0;
  EleveDeLaRequete(ARequete, numero);
  TXmlDonneesProduit::CreerString(AReponse, u"TexteIntroductif", core::Traduire(u"VlqHttpDonnees.TexteIntroductifGagdets"));
  TXmlDonneesProduit::CreerString(AReponse, u"TexteDetail", core::Traduire(u"VlqHttpDonnees.TexteDetailGagdets"));
  const Cardinal ident =
      AGenreEspace == E::Espace_Eleve ? donneesweb::LiaisonXml(donneesweb::TypeLiaisonXml::Eleve).NumeroEnIdent(numero) : 0;
  TXmlDonneesProduit::CreerString(AReponse, u"RessourcePourUrl", TCodeRessourcePourUrl::Coder(ident));
  const TNoeudXml gadget = TXmlDonneesProduit::CreerCategorie(
      AReponse, u"Gadget", 0, -1, u"CahierDeTexte_" + business::people::StrPremierPrenomEleve(numero) + u".gadget");
  TXmlDonneesProduit::CreerString(gadget, u"LibelleLien", core::Traduire(u"VlqHttpDonnees.LibelleLienGagdetCahierDeTexte"));
}

void THttpDonneesPage::PageInfoMedicales(TNoeudXml AReponse, TNoeudXml ARequete) {
  Cardinal numero = 0;
  const auto* eleve = EleveDeLaRequete(ARequete, numero);
  if (!eleve) return;
  // File 0 or a missing one gives the three empty texts and no active item.
  const Cardinal dossier = DossierMedical(eleve->NumeroDossierMedical) ? eleve->NumeroDossierMedical : 0;
  TXmlDonneesProduit::CreerString(AReponse, u"NomMedecin", StrNomMedecin(dossier));
  TXmlDonneesProduit::CreerString(AReponse, u"TelephoneMedecin", StrTelephoneMedecin(dossier));
  TXmlDonneesProduit::CreerString(AReponse, u"Commentaire", StrCommentaireDossierMedical(dossier, false));
  const Cardinal regime = eleve->InfoAnnees[model::assessment::TypeGenreAnnee::IA_Encours].NumeroRegime;
  TXmlDonneesProduit::CreerBoolean(AReponse, u"MangeALaCantine", business::people::RegimeAvecCantine(regime));
  EcrireInfosMedicales(AReponse, u"Allergies", u"Allergie", business::people::InfosMedicalesAllergies(), dossier);
  EcrireInfosMedicales(AReponse, u"Restrictions", u"Restriction", business::people::InfosMedicalesRestrictions(),
                       dossier);
}

void InscrireProducteursDonneesPage() {
  using webclient::TypeAppelProducteur;
  webclient::InscrireProducteurSession(u"FonctionParametres", [](TypeAppelProducteur& AAppel) {
    TypeGenreEspace genre = AAppel.GenreEspace;
    THttpDonneesPage::Espace(AAppel.Reponse, AAppel.Requete, genre);
    if (AAppel.Session) AAppel.Session->FixerGenreEspace(genre);
  });
  webclient::InscrireProducteurSession(u"TraitementEnCours", [](TypeAppelProducteur& AAppel) {
    THttpDonneesPage::PageTraitementEnCours(AAppel.Reponse, AAppel.Requete,
                                            AAppel.Session ? AAppel.Session->Buffer() : nullptr);
  });
  webclient::InscrireProducteurSession(u"PageCompte", [](TypeAppelProducteur& AAppel) {
    THttpDonneesPage::PageCompte(AAppel.Reponse, AAppel.GenreEspace);
  });
  webclient::InscrireProducteurSession(u"PageCompteEleve", [](TypeAppelProducteur& AAppel) {
    THttpDonneesPage::PageCompteEleve(AAppel.Reponse, AAppel.Requete);
  });
  webclient::InscrireProducteurSession(u"PageCompteGadgets", [](TypeAppelProducteur& AAppel) {
    THttpDonneesPage::PageCompteGadgets(AAppel.Reponse, AAppel.Requete, AAppel.GenreEspace);
  });
  webclient::InscrireProducteurSession(u"PageInfoMedicales", [](TypeAppelProducteur& AAppel) {
    THttpDonneesPage::PageInfoMedicales(AAppel.Reponse, AAppel.Requete);
  });
}

}  // namespace sessionweb
