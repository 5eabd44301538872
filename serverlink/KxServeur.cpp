#include "serverlink/KxServeur.h"

#include <algorithm>

#include "platform/Aleatoire.h"
#include "platform/Texte.h"
#include "serverlink/OrdreDeclencherException.h"

namespace serverlink {

using objectdb::TypeGenreEchange;

namespace {
// Queued bytes above which a stream waits for the socket to drain.
constexpr size_t kSeuilFileStream = 8 * 1024 * 1024;
// Bytes of a stream framed in one turn of the loop. A deflated base queues
// far below kSeuilFileStream, so without this bound the whole base would be
// deflated in one turn: no frame written meanwhile (the writes complete on
// the loop) and every other connection kept waiting.
constexpr size_t kStreamParTour = 1024 * 1024;
}  // namespace

TKxServeur::TKxServeur(platform::BoucleEvenements& boucle, TCleTrame cle, Decisions d)
    : FBoucle(boucle), FCleLien(std::move(cle)), FDecisions(std::move(d)), FEcouteur(boucle.Contexte()),
      FUdp(boucle.Contexte()) {
  DeclarerOrdresLien();
}

TKxServeur::~TKxServeur() {
  *FVivant = false;
  Arreter();
}

void TKxServeur::Journaliser(const std::string& ligne) {
  if (FDecisions.SurJournal) FDecisions.SurJournal(ligne);
}

bool TKxServeur::Demarrer(const std::string& adresseTcp, uint16_t portTcp, const std::string& adresseUdp,
                          uint16_t portUdp, std::string& erreur) {
  if (!FEcouteur.Demarrer(adresseTcp, portTcp, [this](std::shared_ptr<platform::ConnexionTcp> c) { Accepter(c); },
                          erreur))
    return false;
  if (adresseUdp.empty()) return true;
  std::weak_ptr<bool> vivant = FVivant;
  return FUdp.Ouvrir(adresseUdp, portUdp, kTailleMaxDatagramme,
                     [this, vivant](std::string_view o, const std::string& a, uint16_t p) {
                       if (!vivant.lock() || !EstRecherche(o)) return;
                       TypeServeurIP s = FDecisions.DescriptionServeur ? FDecisions.DescriptionServeur() : TypeServeurIP{};
                       s.PortTCPEcoute = FEcouteur.Port();
                       FUdp.EnvoyerA(a, p, ConstruireReponseRecherche(s));
                     },
                     erreur);
}

void TKxServeur::Arreter() {
  FEcouteur.Arreter();
  FUdp.Fermer();
  for (auto& [ident, c] : FConnexions) ArreterDelaiLogin(c);
  FConnexions.clear();
}

size_t TKxServeur::NombreNonLoguees() const {
  return static_cast<size_t>(
      std::count_if(FConnexions.begin(), FConnexions.end(), [](const auto& p) { return !p.second.Logue; }));
}

void TKxServeur::ArreterDelaiLogin(TConnexionServeur& c) {
  if (c.MinuteurLogin) FBoucle.ArreterMinuteur(c.MinuteurLogin);
  c.MinuteurLogin = 0;
}

void TKxServeur::ArmerDelaiLogin(TConnexionServeur& c) {
  ArreterDelaiLogin(c);
  if (FDecisions.Limites.DelaiLogin.count() <= 0) return;
  const Integer ident = c.Ident;
  c.MinuteurLogin = FBoucle.DemarrerMinuteur(
      FDecisions.Limites.DelaiLogin,
      [this, ident, vivant = std::weak_ptr<bool>(FVivant)] {
        if (!vivant.lock()) return;
        auto* encore = Connexion(ident);
        if (!encore) return;
        encore->MinuteurLogin = 0;
        if (encore->Logue) return;
        Journaliser("connexion " + std::to_string(ident) + " : non identifiée dans le délai, fermée");
        Fermer(ident);
      },
      false);
}

void TKxServeur::ChangerLogue(TConnexionServeur& c, bool logue) {
  if (c.Logue == logue) return;
  c.Logue = logue;
  if (logue) {
    ArreterDelaiLogin(c);
    c.Canal->SetChargeMax(kTailleMaxCharge);
  } else {
    c.Canal->SetChargeMax(FDecisions.Limites.ChargeMaxAvantLogin);
    ArmerDelaiLogin(c);
  }
}

TConnexionServeur* TKxServeur::Connexion(Integer ident) {
  auto it = FConnexions.find(ident);
  return it == FConnexions.end() ? nullptr : &it->second;
}

void TKxServeur::SetBaseChargee(Integer ident, bool v) {
  if (auto* c = Connexion(ident)) c->BaseChargee = v;
}

size_t TKxServeur::EnAttente(Integer ident) {
  auto* c = Connexion(ident);
  return c ? c->Canal->EnAttenteEnvoi() : 0;
}

void TKxServeur::Accepter(std::shared_ptr<platform::ConnexionTcp> connexion) {
  // Idle connections that never log in must not pile up.
  if (const size_t attente = NombreNonLoguees(); attente >= FDecisions.Limites.NonLogueesMax) {
    Journaliser("connexion refusée : " + std::to_string(attente) + " connexions non identifiées en attente");
    connexion->Fermer();
    return;
  }
  const Integer ident = FProchainIdent++;
  TConnexionServeur& c = FConnexions[ident];
  c.Ident = ident;
  c.Adresse = connexion->AdresseDistante();
  TCanalLien::Rappels r;
  r.SurMessage = [this, ident](const TypeEnteteOrdre& e, std::string_view corps) { SurMessage(ident, e, corps); };
  r.SurTrameRefusee = [this, ident](TypeErreurTrame e) {
    Journaliser("connexion " + std::to_string(ident) + " : trame refusée (" + TexteErreurTrame(e) + "), fermée");
    Fermer(ident);
  };
  r.SurErreur = [this, ident](platform::EtapeErreurSocket, int code) {
    Journaliser("connexion " + std::to_string(ident) + " : erreur de socket " + std::to_string(code));
    Fermer(ident);
  };
  r.SurFerme = [this, ident] { Fermer(ident); };
  c.Canal = std::make_unique<TCanalLien>(std::move(connexion), FCleLien, std::move(r));
  c.Canal->SetChargeMax(FDecisions.Limites.ChargeMaxAvantLogin);
  c.Canal->SetDelaiTrame(FBoucle, FDecisions.Limites.DelaiTrame);
  ArmerDelaiLogin(c);
  // The connection key, under the link key; every later frame under it.
  Byte cle[kTailleCleConnexion];
  platform::OctetsAleatoires(cle, sizeof cle);
  TypeEnteteOrdre e;
  e.Genre = TypeGenreMessage::ClefConnexion;
  e.InfosEchange.IdentConnexion = ident;
  c.Canal->Envoyer(e, std::string_view(reinterpret_cast<const char*>(cle), sizeof cle));
  const TCleTrame cleConnexion = TCleTrame::DepuisOctets(cle, sizeof cle);
  c.Canal->SetCleEnvoi(cleConnexion);
  c.Canal->SetCleReception(cleConnexion);
  c.Canal->Demarrer();
  std::string corps;
  TEcrivainOctets(corps).Entier(static_cast<Cardinal>(ident));
  Envoyer(c, TypeGenreMessage::Identifiant, corps);
  if (FDecisions.AnnonceHost) {
    corps.clear();
    EcrireAnnonceHost(FDecisions.AnnonceHost(), corps);
    Envoyer(c, TypeGenreMessage::AnnonceHost, corps);
  }
  if (FDecisions.SurConnexion) FDecisions.SurConnexion(ident);
}

void TKxServeur::Fermer(Integer ident) {
  auto it = FConnexions.find(ident);
  if (it == FConnexions.end()) return;
  ArreterDelaiLogin(it->second);
  it->second.Canal->Fermer();
  // The channel may be calling: free it after the current handler.
  FBoucle.Poster([c = std::shared_ptr<TCanalLien>(it->second.Canal.release())] {});
  FConnexions.erase(it);
  if (FDecisions.SurDeconnexion) FDecisions.SurDeconnexion(ident);
}

void TKxServeur::Envoyer(TConnexionServeur& c, TypeGenreMessage genre, std::string_view corps, Cardinal sequence) {
  TypeEnteteOrdre e;
  e.Genre = genre;
  e.InfosEchange.IdentConnexion = c.Ident;
  e.InfosEchange.Genre = TypeGenreEchange::GE_Unique;
  e.Sequence = sequence;
  c.Canal->Envoyer(e, corps);
}

void TKxServeur::EnvoyerMessage(Integer ident, TypeGenreMessage genre, std::string_view corps) {
  if (auto* c = Connexion(ident)) Envoyer(*c, genre, corps);
}

void TKxServeur::EnvoyerMessageATous(TypeGenreMessage genre, std::string_view corps) {
  for (auto& [ident, c] : FConnexions) Envoyer(c, genre, corps);
}

void TKxServeur::Deconnecter(Integer ident, TypeModeDeconnexionApplicatif cause, double param) {
  auto* c = Connexion(ident);
  if (!c) return;
  std::string corps;
  TEcrivainOctets w(corps);
  w.Entier(static_cast<Cardinal>(ident));
  w.Octet(static_cast<Byte>(cause));
  w.Reel(param);
  Envoyer(*c, TypeGenreMessage::DeconnexionApplicatif, corps);
  // Let the message leave before closing.
  FBoucle.Poster([this, ident, vivant = std::weak_ptr<bool>(FVivant)] {
    if (vivant.lock()) Fermer(ident);
  });
}

std::vector<Integer> TKxServeur::Destinataires(TypeGenreEchange genre, Integer ident) const {
  std::vector<Integer> r;
  for (const auto& [i, c] : FConnexions) {
    bool pris = false;
    switch (genre) {
      case TypeGenreEchange::GE_TousConnectes:
      case TypeGenreEchange::GE_Diffusion: pris = true; break;
      case TypeGenreEchange::GE_TousLogues: pris = c.Logue; break;
      case TypeGenreEchange::GE_Unique: pris = i == ident; break;
      case TypeGenreEchange::GE_TousConnectesSauf: pris = i != ident; break;
      case TypeGenreEchange::GE_TousLoguesSauf: pris = c.Logue && i != ident; break;
      case TypeGenreEchange::GE_TousLoguesAvecBaseChargee: pris = c.Logue && c.BaseChargee; break;
    }
    if (pris) r.push_back(i);
  }
  return r;
}

void TKxServeur::EnvoyerOrdre(TypeGenreEchange genre, Integer ident, objectdb::TOrdreReseau& ordre, bool reponse) {
  ordre.FReponseAttendue = reponse;
  const std::string corps = SerialiserOrdre(ordre, true);
  for (Integer i : Destinataires(genre, ident)) {
    TypeEnteteOrdre e;
    e.ReponseAttendue = reponse;
    e.InfosEchange.IdentConnexion = i;
    e.InfosEchange.Genre = genre;
    FConnexions[i].Canal->Envoyer(e, corps);
  }
}

void TKxServeur::SurMessage(Integer ident, const TypeEnteteOrdre& e, std::string_view corps) {
  auto* c = Connexion(ident);
  if (!c) return;
  TLecteurOctets r(corps);
  auto refuser = [&](const char* pourquoi) {
    Journaliser("connexion " + std::to_string(ident) + " : message refusé (genre " + std::to_string(int(e.Genre)) +
                ", " + std::to_string(corps.size()) + " octets) : " + pourquoi);
  };
  switch (e.Genre) {
    case TypeGenreMessage::KeepAlive: return Envoyer(*c, TypeGenreMessage::KeepAlive, {}, e.Sequence);
    case TypeGenreMessage::DemandeProfils: {
      const std::string profils = FDecisions.InfosProfils ? FDecisions.InfosProfils() : std::string();
      return Envoyer(*c, TypeGenreMessage::ReponseProfils, profils, e.Sequence);
    }
    case TypeGenreMessage::Identification: {
      TypeDemandeIdentification d;
      if (!LireDemandeIdentification(r, d) || !r.Fin()) return refuser("identification mal formée");
      TypeReponseLogin l;
      l.Resultat = TypeResultatReponseLogin::ConnexionRefusee;
      if (FDecisions.Identifier) l = FDecisions.Identifier(d, *c);
      l.IdentConnexion = ident;
      ChangerLogue(*c, l.Resultat == TypeResultatReponseLogin::LoginOk);
      std::string rep;
      EcrireReponseLogin(l, rep);
      return Envoyer(*c, TypeGenreMessage::ReponseLogin, rep, e.Sequence);
    }
    case TypeGenreMessage::AnnulerLogin:
      ChangerLogue(*c, false);
      c->BaseChargee = false;
      return;
    default: break;
  }
  if (!c->Logue) {
    refuser("connexion non identifiée");
    // A caller waiting for its answer gets the refusal rather than waiting forever.
    if (e.Genre == TypeGenreMessage::Ordre && e.ReponseAttendue)
      Envoyer(*c, TypeGenreMessage::Reponse, ReponseException(objectdb::EExceptionNet(u"Connexion non identifiée")),
              e.Sequence);
    return;
  }
  switch (e.Genre) {
    case TypeGenreMessage::Ordre: return RecevoirOrdre(*c, e, corps);
    case TypeGenreMessage::DemandeStream: {
      Byte genre;
      Cardinal ko;
      if (!r.Octet(genre) || !r.Entier(ko) || !r.Fin() || genre > Byte(TypeGenreStream::StreamInfosUtilisateur))
        return refuser("demande de flux mal formée");
      return EnvoyerStream(ident, TypeGenreStream(genre), std::clamp<Cardinal>(ko, 1, kTaillePaquetsFluxMaxKo) * 1024);
    }
    case TypeGenreMessage::DemandeModeExclusif: {
      Byte action;
      if (!r.Octet(action) || !r.Fin() || action > Byte(TypeActionExclusive::FusionFichier))
        return refuser("demande de mode exclusif mal formée");
      const bool accorde =
          FDecisions.AccorderModeExclusif && FDecisions.AccorderModeExclusif(TypeActionExclusive(action), ident);
      return Envoyer(*c, TypeGenreMessage::ReponseModeExclusif, std::string(1, accorde ? 1 : 0), e.Sequence);
    }
    case TypeGenreMessage::LibererModeExclusif: {
      bool sauver, drapeau;
      Byte action;
      if (!r.Booleen(sauver) || !r.Octet(action) || !r.Booleen(drapeau) || !r.Fin() ||
          action > Byte(TypeActionExclusive::FusionFichier))
        return refuser("libération du mode exclusif mal formée");
      if (FDecisions.LibererModeExclusif)
        FDecisions.LibererModeExclusif(ident, sauver, TypeActionExclusive(action), drapeau);
      return;
    }
    default: return refuser("genre inattendu");
  }
}

void TKxServeur::RecevoirOrdre(TConnexionServeur& c, const TypeEnteteOrdre& e, std::string_view corps) {
  const Integer ident = c.Ident;
  std::unique_ptr<objectdb::TOrdreReseau, core::TLibereur> ordre;
  try {
    // Read with the context of the interlocutor it runs with: a command names its data item.
    objectdb::TInterlocuteur* local = objectdb::InterlocuteurLocal();
    ordre = LireOrdre(corps, true, FDecisions.OrdresAutorises, local ? local->FContexteSerialisation.Get() : nullptr);
  } catch (const std::exception& x) {
    Journaliser("connexion " + std::to_string(ident) + " : ordre refusé (" + std::to_string(corps.size()) +
                " octets) : " + x.what());
    return;
  }
  ordre->FInterlocuteur = objectdb::InterlocuteurLocal();
  ordre->FIdentConnexion = static_cast<Cardinal>(ident);
  std::function<void(const std::function<void()>&)> autour;
  if (FDecisions.AutourOrdre)
    autour = [&](const std::function<void()>& executer) { FDecisions.AutourOrdre(c, *ordre, executer); };
  const std::string reponse = ExecuterEtRepondre(
      *ordre, e.ReponseAttendue,
      [&](const std::exception&) {
        Journaliser("connexion " + std::to_string(ident) + " : ordre " + platform::Utf16VersUtf8(ordre->ClassName()) +
                    " en échec");
      },
      autour);
  if (!e.ReponseAttendue) return;
  auto* encore = Connexion(ident);  // the order may have closed it
  if (encore) Envoyer(*encore, TypeGenreMessage::Reponse, reponse, e.Sequence);
}

void TKxServeur::EnvoyerStream(Integer ident, TypeGenreStream genre, Cardinal paquet) {
  auto flux = std::make_shared<std::string>();
  if (!FDecisions.FournirStream || !FDecisions.FournirStream(genre, *flux)) flux->clear();
  std::string debut;
  TEcrivainOctets w(debut);
  w.Octet(Byte(genre));
  w.Entier64(static_cast<Int64>(flux->size()));
  EnvoyerMessage(ident, TypeGenreMessage::DebutStream, debut);
  // Parts go out as the socket drains, so a big base never sits twice in memory.
  auto position = std::make_shared<size_t>(0);
  auto suite = std::make_shared<std::function<void()>>();
  std::weak_ptr<bool> vivant = FVivant;
  *suite = [this, ident, genre, paquet, flux, position, vivant, suiteFaible = std::weak_ptr<std::function<void()>>(suite)] {
    if (!vivant.lock()) return;
    auto* c = Connexion(ident);
    if (!c) return;
    const size_t fin = std::min(flux->size(), *position + kStreamParTour);
    while (*position < fin && c->Canal->EnAttenteEnvoi() < kSeuilFileStream) {
      const size_t n = std::min<size_t>(paquet, flux->size() - *position);
      std::string partie;
      partie.reserve(n + 1);
      partie.push_back(char(genre));
      partie.append(*flux, *position, n);
      *position += n;
      Envoyer(*c, TypeGenreMessage::PartieStream, partie);
    }
    if (*position < flux->size()) {
      if (auto s = suiteFaible.lock()) FBoucle.Poster([s] { (*s)(); });
    } else if (genre == TypeGenreStream::StreamBase && !flux->empty()) {
      c->BaseChargee = true;
    }
  };
  // The continuation keeps itself alive through the posted copies.
  FBoucle.Poster([suite] { (*suite)(); });
}

}  // namespace serverlink
