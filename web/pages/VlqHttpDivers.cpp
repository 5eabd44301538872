#include "web/pages/VlqHttpDivers.h"

#include <cmath>

#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqHeures.h"
#include "business/assessment/VlqHttpChaine.h"
#include "business/assessment/VlqService.h"
#include "business/people/VlqProfesseur.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "core/Traduction.h"
#include "model/queries/BaseXiVlq.h"
#include "web/pages/LiaisonsXml.h"
#include "model/queries/Requetes_Places.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"

namespace web::pages {

using E = TypeGenreEspace;
using L = TypeLiaisonXml;
using model::shared::TypeGenreInternetPublic;

namespace {

const model::params::TParametresAnnee& Annee(TBaseXiVlq& ABase) { return *ABase.ParametresAnnee(); }

}  // namespace

// ---- calendar and grid

void BornerDateDansAnnee(TBaseXiVlq& ABase, core::TDateTime& ADate) {
  const auto& annee = Annee(ABase);
  if (ADate < annee.PremiereDate()) ADate = annee.PremiereDate();
  else if (ADate > annee.DerniereDate()) ADate = annee.DerniereDate();
}

core::TDateTime DateDuJour(TBaseXiVlq& ABase, bool ABorner) {
  core::TDateTime d = std::floor(platform::HorlogeCourante().Maintenant());
  if (ABorner) BornerDateDansAnnee(ABase, d);
  return d;
}

core::TDateTime PremierJourDuMois(core::TDateTime ADate) {
  int annee, mois, jour;
  platform::DecoderDate(ADate, annee, mois, jour);
  return ADate + 1 - jour;
}

core::TDateTime DernierJourDuMois(core::TDateTime ADate) {
  int annee, mois, jour;
  platform::DecoderDate(ADate, annee, mois, jour);
  const core::TDateTime premier = std::floor(ADate) + 1 - jour;
  const int jours = static_cast<int>(mois == 12 ? platform::EncoderDate(annee + 1, 1, 1) - premier
                                                : platform::EncoderDate(annee, mois + 1, 1) - premier);
  return ADate + jours - jour;
}

String StrAnnee(core::TDateTime ADate) {
  int annee, mois, jour;
  platform::DecoderDate(ADate, annee, mois, jour);
  return webserver::_THttpChaine::CardinalToString(static_cast<Cardinal>(annee));
}

core::Integer NumeroSemaineDeDate(TBaseXiVlq& ABase, core::TDateTime ADate) {
  BornerDateDansAnnee(ABase, ADate);
  return static_cast<core::Integer>(std::trunc((ADate - Annee(ABase).DateDebutPremiereSemaine()) / 7)) + 1;
}

void DatesDuDomaine(TBaseXiVlq& ABase, const core::TypeDomaine& ADomaine, core::TDateTime& ADateDebut,
                    core::TDateTime& ADateFin) {
  business::assessment::DatesDuDomaine(&Annee(ABase), ADomaine, ADateDebut, ADateFin);
}

Cardinal PlaceZktDeDate(TBaseXiVlq& ABase, core::TDateTime ADate) {
  const core::TDateTime maintenant = platform::HorlogeCourante().Maintenant();
  const core::Integer annuelle =
      business::assessment::PlaceAnnuelleDeDateHeure(std::floor(ADate) + (maintenant - std::floor(maintenant)));
  if (annuelle < 0) return 0;
  Cardinal semaine = 0;
  bool trouve = false;
  return ABase.RequetesPlaces()->PlaceAnnuelleEnPlaceZkT(static_cast<Cardinal>(annuelle), semaine, trouve);
}

core::TDateTime DateDePlaceZkt(TBaseXiVlq& ABase, Cardinal APlace, Cardinal ASemaine, bool AAvecHeure) {
  const Cardinal annuelle = ABase.RequetesPlaces()->PlaceZkTEnPlaceAnnuelle(APlace, ASemaine);
  return AAvecHeure ? business::assessment::DateHeureDePlaceAnnuelle(annuelle, false)
                    : ABase.RequetesPlaces()->PlaceAnnuelleEnDate(annuelle);
}

core::TDateTime DateHeureFinDeCours(TBaseXiVlq& ABase, Cardinal ACours, Cardinal ASemaine) {
  const auto* cours = ABase.XiCours()->Lire(ACours);
  const Cardinal parJour = ABase.ParametresGrille()->PlacesParJour();
  if (!cours || parJour == 0) return 0;
  const core::TDateTime jour = DateDePlaceZkt(ABase, cours->Place, ASemaine, false);
  const Cardinal fin = cours->Place % parJour + cours->Duree;
  return jour + business::assessment::StrHeureEnDate(business::assessment::StrLibelleHeureDebutPlace(fin));
}

String StrHeurePlace(Cardinal APlace, bool AFin) {
  return AFin ? business::assessment::StrLibelleHeureFinPlace(APlace)
              : business::assessment::StrLibelleHeurePlaceDuJour(APlace);
}

String StrDureePlaces(Cardinal ANombrePlaces) {
  return ANombrePlaces == 0 ? String() : business::assessment::StrDureeEnPlaces(static_cast<core::Integer>(ANombrePlaces));
}

String StrNomProfesseur(Cardinal ANumeroProfesseur) {
  return ANumeroProfesseur == 0 ? String() : business::people::StrProfesseurNumero(ANumeroProfesseur, false, false);
}

// ---- people

Cardinal ClasseDeLEleveSurLAnnee(TBaseXiVlq& ABase, Cardinal ANumeroEleve) {
  const auto& annee = Annee(ABase);
  return business::people::ClasseDeLEleveEntreLesDates(ANumeroEleve, annee.PremiereDate(), annee.DerniereDate());
}

Cardinal ClasseDeLEleveAujourdhui(TBaseXiVlq& ABase, Cardinal ANumeroEleve) {
  const core::TDateTime jour = DateDuJour(ABase, true);
  return business::people::ClasseDeLEleveEntreLesDates(ANumeroEleve, jour, jour);
}

Cardinal ClasseDeLEleveCourant(TBaseXiVlq& ABase) {
  return ClasseDeLEleveAujourdhui(ABase, ABase.XiEleve()->NumArticleCourant);
}

void GroupesDeLEleve(TBaseXiVlq& ABase, core::TTableauIndices& AGroupes, Cardinal ANumeroEleve) {
  auto* groupes = ABase.XiGroupe();
  const core::TDateTime jour = DateDuJour(ABase, true);
  for (Cardinal g : ABase.RequetesEleve()->ListeDesGroupesDeLEleveNumero(ANumeroEleve, jour))
    if (!groupes->EstLArticleVide(g)) AGroupes.AjouterUnIndice(g);
}

void GroupesDeLEleveCourant(TBaseXiVlq& ABase, core::TTableauIndices& AGroupes) {
  GroupesDeLEleve(ABase, AGroupes, ABase.XiEleve()->NumArticleCourant);
}

void GroupesDuProfesseur(TBaseXiVlq& ABase, core::TTableauIndices& AGroupes, Cardinal ANumeroProfesseur,
                         bool AAvecClasses) {
  auto* services = ABase.XiService();
  if (!ABase.XiProfesseur()->Lire(ANumeroProfesseur)) return;
  business::assessment::TSauvegardeCurseur garde(services);
  core::TTableauIndices classes;
  business::assessment::ParcourirServicesDuProfesseurNumero(
      [&] {
        const auto& s = services->ArticleCourant;
        if (s.NumeroGroupe != 0) AGroupes.AjouterUnIndice(s.NumeroGroupe);
        if (s.NumeroClasse != 0) classes.AjouterUnIndice(s.NumeroClasse);
        return false;
      },
      ANumeroProfesseur);
  if (!AAvecClasses) return;
  for (Cardinal classe : classes.Items())
    for (Cardinal n : services->NumerosArticlesDeClasseNumero(classe))
      if (const auto* s = services->Lire(n); s && s->NumeroGroupe != 0) AGroupes.AjouterUnIndice(s->NumeroGroupe);
}

// ---- texts

String ChaineNombreSurDeuxChiffres(Cardinal ANombre, bool AAvecZero) {
  const std::string s = std::to_string(ANombre);
  String r(s.begin(), s.end());
  return AAvecZero && ANombre < 10 ? u"0" + r : r;
}

String CleMois(int AMois, bool AFormeLongue) {
  static const char16_t* const kLongues[] = {u"Janvier", u"Fevrier", u"Mars", u"Avril", u"Mai", u"Juin",
                                             u"Juillet", u"Aout", u"Septembre", u"Octobre", u"Novembre", u"Decembre"};
  static const char16_t* const kCourtes[] = {u"Jan.", u"Fev.", u"Mars", u"Avril", u"Mai", u"Juin",
                                             u"Juil.", u"Aout", u"Sept.", u"Oct.", u"Nov.", u"Dec."};
  if (AMois < 1 || AMois > 12) return {};
  return String(u"VlqConst") + (AFormeLongue ? kLongues : kCourtes)[AMois - 1];
}

String StrMois(bool AFormeLongue, core::TDateTime ADate) {
  int annee, mois, jour;
  platform::DecoderDate(ADate, annee, mois, jour);
  return core::Traduire(CleMois(mois, AFormeLongue));
}

TypeGenreInternetPublic TInternetDivers::GetPublicDEspace(TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case E::Espace_Professeur: return TypeGenreInternetPublic::InternetPublic_Professeur;
    case E::Espace_Eleve: return TypeGenreInternetPublic::InternetPublic_Eleve;
    case E::Espace_Entreprise: return TypeGenreInternetPublic::InternetPublic_MaitreDeStage;
    case E::Espace_Academie: return TypeGenreInternetPublic::InternetPublic_Inspecteur;
    case E::Espace_Etablissement: return TypeGenreInternetPublic::InternetPublic_Personnel;
    default: return TypeGenreInternetPublic::InternetPublic_Parent;
  }
}

String& TReglageTelechargementClient::Hote() {
  static platform::EtatProcessus<String> hote("donneesweb.HoteTelechargementClient");
  return *hote;
}

String UrlTelechargementClient() {
  return TReglageTelechargementClient::Hote() + u"/Telecharger-VelmareClient-" + ChaineNombreSurDeuxChiffres(12, false) +
         u"-" + ChaineNombreSurDeuxChiffres(0, false) + u"-" + ChaineNombreSurDeuxChiffres(0, true) + u"-" +
         ChaineNombreSurDeuxChiffres(17, false) + u".php";
}

namespace {

// The bindings of a space kind's user and member; null for any other kind.
struct TLiaisonsEspace {
  const web::protocol::TLiaisonXml* Utilisateur;
  const web::protocol::TLiaisonXml* Membre;
};

TLiaisonsEspace LiaisonsDEspace(TypeGenreEspace AGenreEspace) {
  const auto l = [](L g) { return static_cast<const web::protocol::TLiaisonXml*>(&LiaisonXml(g)); };
  switch (AGenreEspace) {
    case E::Espace_Professeur:
    case E::Mobile_Professeur: return {l(L::Professeur), l(L::Professeur)};
    case E::Espace_Parent:
    case E::Mobile_Parent: return {l(L::Responsable), l(L::Eleve)};
    case E::Espace_Eleve:
    case E::Mobile_Eleve: return {l(L::Eleve), l(L::Eleve)};
    case E::Espace_Entreprise: return {l(L::MaitreDeStage), l(L::Eleve)};
    case E::Espace_Academie: return {l(L::InspecteurPedagogique), l(L::Professeur)};
    case E::Espace_Etablissement: return {l(L::Personnel), l(L::Personnel)};
    default: return {nullptr, nullptr};
  }
}

bool LireAvec(const web::protocol::TLiaisonXml* ALiaison, Cardinal& ANumero, TNoeudXml APere, core::StringView ANom) {
  ANumero = 0;
  if (ALiaison) web::protocol::TXmlDonneesProduit::GetNumeroNoeud(*ALiaison, ANumero, APere, ANom);
  return ANumero != 0;
}

}  // namespace

bool TXmlDonneesVelmare::GetNumeroUtilisateur(Cardinal& ANumero, TypeGenreEspace AGenreEspace, TNoeudXml APere,
                                              core::StringView ANom) {
  return LireAvec(LiaisonsDEspace(AGenreEspace).Utilisateur, ANumero, APere, ANom);
}

bool TXmlDonneesVelmare::GetNumeroMembre(Cardinal& ANumero, TypeGenreEspace AGenreEspace, TNoeudXml APere,
                                         core::StringView ANom) {
  return LireAvec(LiaisonsDEspace(AGenreEspace).Membre, ANumero, APere, ANom);
}

bool TXmlDonneesVelmare::GetClasseOuGroupe(Cardinal& ANumero, core::Integer& AGenre, TNoeudXml ANoeud,
                                           core::StringView ANom) {
  if (GetGenre(AGenre, ANoeud, ANom)) return true;
  if (AGenre == 1) return TXmlDonneesClasse::GetNumeroNoeud(ANumero, ANoeud, ANom);
  if (AGenre == 2) return TXmlDonneesGroupe::GetNumeroNoeud(ANumero, ANoeud, ANom);
  return true;
}

objectdb::TCardinalDynArray TXmlDonneesVelmare::GetListeElevesDeClasseOuGroupeSurLAnnee(TBaseXiVlq& ABase,
                                                                                        TNoeudXml APere,
                                                                                        core::StringView ANom) {
  Cardinal numero = 0;
  core::Integer genre = 0;
  if (GetClasseOuGroupe(numero, genre, APere, ANom)) return {};
  auto* requetes = ABase.RequetesEleve();
  return genre == 1 ? requetes->ListeDesElevesDeLaClasseNumero(numero) : requetes->ListeDesElevesDuGroupeNumero(numero);
}

bool TXmlDonneesVelmare::GetGenreEspace(TypeGenreEspace& AGenreEspace, TNoeudXml APere, core::StringView ANom) {
  core::Integer g = 0;
  if (GetGenre(g, APere, ANom)) return true;
  AGenreEspace = static_cast<TypeGenreEspace>(g);
  return false;
}

bool TXmlDonneesVelmare::GetGenreRessource(core::Byte& AGenre, TNoeudXml ANoeud, core::StringView ANom) {
  core::Integer g = 0;
  const bool echec = GetGenre(g, ANoeud, ANom);
  AGenre = echec ? 0 : static_cast<core::Byte>(g);
  return echec;
}

bool TXmlDonneesVelmare::GetGenreOnglet(model::shared::TypeGenreOngletInternet& AGenreOnglet, TNoeudXml APere,
                                        core::StringView ANom) {
  core::Integer g = 0;
  const bool echec = GetGenre(g, APere, ANom);
  AGenreOnglet = static_cast<model::shared::TypeGenreOngletInternet>(echec ? 0 : g);
  return echec;
}

using business::assessment::THttpChaine;
using V = webserver::TypeHttpVariable;

TNoeudXml TXmlDonneesVelmare::CreerNote(TNoeudXml APere, core::StringView ANom, business::assessment::TypeNote AValeur) {
  return CreerVariable(APere, ANom, V::TypeHttpNote, THttpChaine::TypeNoteToString(AValeur));
}

TNoeudXml TXmlDonneesVelmare::CreerLongNote(TNoeudXml APere, core::StringView ANom,
                                            business::assessment::TypeNoteLongue AValeur) {
  return CreerVariable(APere, ANom, V::TypeHttpLongNote, THttpChaine::TypeLongNoteToString(AValeur));
}

TNoeudXml TXmlDonneesVelmare::CreerDoubleNote(TNoeudXml APere, core::StringView ANom, double AValeur) {
  return CreerVariable(APere, ANom, V::TypeHttpDoubleNote, THttpChaine::TypeDoubleNoteToString(AValeur));
}

TNoeudXml TXmlDonneesVelmare::CreerArrondi(TNoeudXml APere, core::StringView ANom,
                                           model::assessment::TypeArrondi AValeur) {
  return CreerVariable(APere, ANom, V::TypeHttpArrondi, THttpChaine::TypeArrondiToString(AValeur));
}

bool TXmlDonneesVelmare::GetNote(business::assessment::TypeNote& AValeur, TNoeudXml ANoeud, core::StringView ANom) {
  return LireValeur(AValeur, V::TypeHttpNote, ANoeud, ANom,
                    [](const String& t) { return THttpChaine::StringToTypeNote(t); });
}

bool TXmlDonneesVelmare::GetArrondi(model::assessment::TypeArrondi& AValeur, TNoeudXml ANoeud,
                                    core::StringView ANom) {
  return LireValeur(AValeur, V::TypeHttpArrondi, ANoeud, ANom,
                    [](const String& t) { return THttpChaine::StringToTypeArrondi(t); });
}

}  // namespace web::pages
