#include "web/session/GestionnaireGadgetsEleves.h"

#include <cmath>
#include <stdexcept>

#include "business/assessment/ServiceVlq_JourFerie.h"
#include "core/DictionnaireExtensions.h"
#include "core/Traduction.h"
#include "web/pages/ContexteAppel.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDonneesEmploiDuTemps.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "core/Encodage.h"
#include "platform/Aleatoire.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "web/session/VlqHttpDonneesPage.h"
#include "web/session/VlqHttpDonneesVacances.h"
#include "web/protocol/CryptageParametres.h"
#include "web/protocol/XmlDonneesProduit.h"
#include "webserver/HttpChaine.h"
#include "webserver/ServeurHttp.h"
#include "webserver/XmlDonnees.h"

namespace web::session {

namespace {

using core::Cardinal;
using core::Integer;
using core::String;
using core::StringView;
using platform::NoeudXml;
using E = webserver::TypeGenreEspace;
using X = web::protocol::TXmlDonneesProduit;

constexpr Integer kSansErreur = 0, kMiseAJour = 1, kDecryptage = 2, kPublication = 3;

// A gadget's request comes outside any page's call: the served base, none
// before the base is loaded (then no student is found).
model::queries::TBaseXiVlq* BaseServieOuNulle() {
  try {
    return &web::pages::BaseServie();
  } catch (const std::logic_error&) {
    return nullptr;
  }
}

// The record of a student's Ident; 0 for none.
Cardinal NumeroDIdent(Cardinal AIdent) {
  auto* base = BaseServieOuNulle();
  auto* eleves = base ? base->XiEleve() : nullptr;
  return eleves && AIdent != 0 ? eleves->IdentEnNumero(AIdent) : 0;
}

const model::assessment::TypeEleve* Eleve(Cardinal ANumero) {
  auto* base = BaseServieOuNulle();
  auto* eleves = base ? base->XiEleve() : nullptr;
  return eleves && ANumero != 0 ? eleves->Lire(ANumero) : nullptr;
}

// The first two numbers and the third of a version text.
struct TNumerosVersion {
  Cardinal Premier = 0, Second = 0, Troisieme = 0;
};

TNumerosVersion LireNumerosVersion(StringView AVersion) {
  const auto lire = [](StringView A) { return webserver::_THttpChaine::StringToCardinal(A); };
  TNumerosVersion n;
  const size_t p1 = AVersion.find(u'.');
  n.Premier = lire(AVersion.substr(0, p1));
  if (p1 == StringView::npos) return n;
  const StringView reste = AVersion.substr(p1 + 1);
  const size_t p2 = reste.find(u'.');
  n.Second = lire(reste.substr(0, p2));
  if (p2 != StringView::npos) n.Troisieme = lire(reste.substr(p2 + 1));
  return n;
}

const char16_t* CleErreur(Integer ACode) {
  switch (ACode) {
    case kMiseAJour: return u"VlqHttp.Gadget.Erreur.MisAJour";
    case kDecryptage: return u"VlqHttp.Gadget.Erreur.Decryptage";
    case kPublication: return u"VlqHttp.Gadget.Erreur.Publication";
    default: return u"";
  }
}

}  // namespace

int ComparerVersionsGadget(StringView AVersionGadget, StringView AVersionServeur) {
  const TNumerosVersion g = LireNumerosVersion(AVersionGadget), s = LireNumerosVersion(AVersionServeur);
  // Compared as one number: 2.0.0 is newer than 1.5.0 whatever its minor.
  if (g.Premier != s.Premier) return g.Premier < s.Premier ? 2 : 0;
  if (g.Second != s.Second) return g.Second < s.Second ? 2 : 0;
  return g.Troisieme < s.Troisieme ? 1 : 0;
}

core::TDateTime DateFinGadget(core::TDateTime AMaintenant) {
  core::TDateTime fin = AMaintenant + 28;
  for (core::TDateTime jour = AMaintenant; std::floor(jour) <= std::floor(fin); jour += 1)
    if (business::assessment::EstUnJourFerie(jour)) fin += 1;
  return fin;
}

String ErreurGadget(Integer ACode) {
  platform::DocumentXml d;
  NoeudXml erreur = d.CreerRacine(u"Racine").AjouterEnfant(u"Erreur");
  erreur.FixerTexte(core::Traduire(CleErreur(ACode)));
  erreur.FixerAttribut(u"G", platform::U16(std::to_string(ACode)));
  return platform::U16(d.EnTexteUtf8(false, false));
}

TGestionnaireGadgets::TGestionnaireGadgets(String ACleGadget, TVersionCourteGadget AVersionCourte,
                                           std::function<core::TDateTime()> AMaintenant,
                                           TLecteurRessourceGadget ARessources)
    : core::TObjetInterfacable(true),
      FGestionnaireInstallGadgets(std::move(ACleGadget), std::move(AVersionCourte), std::move(ARessources)),
      FMaintenant(AMaintenant ? std::move(AMaintenant)
                               : std::function<core::TDateTime()>([] { return platform::HorlogeCourante().Maintenant(); })) {
  FGestionnaireInstallGadgets.DeclarationInstallGadgets();
}

bool TGestionnaireGadgets::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<web::protocol::IGestionnaireGadgets>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

std::optional<std::string> TGestionnaireGadgets::PaquetGadget(Cardinal ANumeroEleve, Integer AGenreGadget,
                                                              Integer AGenreEspace, StringView AHote) {
  const auto* eleve = Eleve(ANumeroEleve);
  if (!eleve) return std::nullopt;
  const auto espace = static_cast<E>(AGenreEspace);
  const Cardinal ident = espace == E::Espace_Eleve ? BaseServieOuNulle()->XiEleve()->NumeroEnIdent(ANumeroEleve) : 0;
  try {
    return FGestionnaireInstallGadgets.GenererFichierGadget(model::queries::TRequetesVisuEleve::StrPremierPrenom(*eleve),
                                                            ident, espace, AGenreGadget, AHote);
  } catch (const EInstallGadget&) {
    // A refused template or a resource the program lacks: nothing to send.
    return std::nullopt;
  }
}

std::optional<std::string> TGestionnaireGadgets::GenererPaquetGadget(webserver::TKxConnexionHttp& AConnexion,
                                                                     Cardinal AIdentEleve, StringView /*ANomFichier*/,
                                                                     Integer AGenreGadget, Integer AGenreEspace) {
  return PaquetGadget(NumeroDIdent(AIdentEleve), AGenreGadget, AGenreEspace, AConnexion.GetArgument(u"host"));
}

String TGestionnaireGadgets::NomFichierPaquetGadget(Cardinal AIdentEleve, Integer /*AGenreEspace*/,
                                                    Integer AGenreGadget) {
  const auto* eleve = Eleve(NumeroDIdent(AIdentEleve));
  if (!eleve) return {};
  return TGestionnaireInstallGadgets::NommerFichierInstallGadget(
      AGenreGadget, model::queries::TRequetesVisuEleve::StrPremierPrenom(*eleve));
}

String TGestionnaireGadgets::TraiterAppelGadget(StringView ARequete, webserver::TKxConnexionHttp& /*AConnexion*/) {
  return AppelGadget(ARequete);
}

String TGestionnaireGadgets::AppelGadget(StringView ARequete) {
  // Not XML: the XML layer's exception goes to the handler.
  const auto document = webserver::TXmlDonnees::Creer(ARequete, {}, true);
  const NoeudXml racine = document->Document.Racine();
  String version;
  Cardinal genreGadget = 0, genreEspace = 0, ident = 0;
  bool echec = racine.EstNul();  // an empty request
  for (const NoeudXml e : racine.Enfants()) {
    if (echec) break;
    const String nom = e.Nom();
    Cardinal* valeur = nom == u"donneeGenreGadget"         ? &genreGadget
                       : nom == u"donneeGenreEspace"       ? &genreEspace
                       : nom == u"donneeNumeroUtilisateur" ? &ident
                                                           : nullptr;
    if (nom == u"VersionGadget") {
      version = e.Texte();
    } else if (valeur) {
      const String clair = web::protocol::DecrypterParametreGadget(e.Texte(), FGestionnaireInstallGadgets.CleGadget());
      if (clair.empty()) echec = true;
      else *valeur = webserver::_THttpChaine::StringToCardinal(clair);
    }
  }
  Integer code = kSansErreur;
  Cardinal eleve = 0;
  bool avecInfo = false;
  if (echec) {
    code = kDecryptage;
  } else {
    auto* base = BaseServieOuNulle();
    auto* eleves = base ? base->XiEleve() : nullptr;
    eleve = eleves && ident != 0 ? eleves->IdentEnNumero(ident) : 0;
    auto* publication = base ? base->XiPublicationSurInternet() : nullptr;
    const bool disponible = genreEspace == static_cast<Cardinal>(E::Espace_Eleve) && eleve != 0 &&
                            eleves->Lire(eleve) != nullptr && genreGadget == 0 && publication &&
                            publication->GetOngletPublie(E::Espace_Eleve,
                                                         model::shared::TypeGenreOngletInternet::Onglet_CompteGadget);
    code = disponible ? kSansErreur : kPublication;
  }
  if (code == kSansErreur) {
    const int comparaison = ComparerVersionsGadget(version, FGestionnaireInstallGadgets.GetVersionRecent(0));
    if (comparaison == 2) code = kMiseAJour;
    avecInfo = comparaison == 1;
  }
  // Answered for the homework gadget only; a code that did not decipher
  // leaves the kind at 0, and its error is answered.
  if (genreGadget != 0) return {};
  return code != kSansErreur ? ErreurGadget(code) : DonneesCahierDeTexteGadget(eleve, avecInfo);
}

String TGestionnaireGadgets::DonneesCahierDeTexteGadget(Cardinal ANumeroEleve, bool AAvecInfo) {
  const core::TDateTime maintenant = FMaintenant();
  platform::DocumentXml requete;
  const NoeudXml r = requete.CreerRacine(u"PageCahierDeTexte");
  web::pages::TXmlDonneesEleve::CreerNoeud(r, u"Eleve", ANumeroEleve);
  X::CreerDateTime(r, u"DateDebut", maintenant, true);
  X::CreerDateTime(r, u"DateFin", DateFinGadget(maintenant), true);
  platform::DocumentXml reponse;
  const NoeudXml racine = reponse.CreerRacine(u"Racine");
  // Read as the parents' space reads it, outside any session.
  web::pages::TContexteAppel contexte = web::pages::ContexteHorsAppel();
  contexte.Espace = E::Espace_Parent;
  web::pages::THttpDonneesEmploiDuTemps::PageCahierDeTexte(racine, r, contexte);
  THttpDonneesVacances::CalendrierFeriesEntreDates(racine, r, contexte);
  if (AAvecInfo) X::CreerString(racine, u"Info", core::Traduire(u"VlqHttp.Gadget.Info.MAJDisponible"));
  return platform::U16(reponse.EnTexteUtf8(false, false));
}

std::vector<core::TGUID> EnregistrerGestionnaireGadgets(String ACleGadget, TVersionCourteGadget AVersionCourte) {
  using web::protocol::IGestionnaireGadgets;
  // A setting that could not be written leaves no key: one for this run only.
  if (ACleGadget.empty()) {
    uint8_t octets[8];
    platform::OctetsAleatoires(octets, sizeof octets);
    ACleGadget = core::BinaireVersHexadecimal(octets, sizeof octets);
  }
  const auto gestionnaire = core::CreerRef<TGestionnaireGadgets>(std::move(ACleGadget), std::move(AVersionCourte));
  core::TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireGadgets::IID,
                                                          static_cast<IGestionnaireGadgets*>(gestionnaire.Get()));
  TCodeRessourcePourUrl::Installer(&web::protocol::CoderIdentGadget);
  return {IGestionnaireGadgets::IID};
}

}  // namespace web::session
