#include "serverlink/CanalLien.h"

#include "objectdb/Interlocuteurs.h"

namespace serverlink {

std::unique_ptr<core::TBinaryFormatter, core::TLibereur> FormateurLien(core::TStream* flux,
                                                                      core::IInterface* contexte) {
  // The context is the formatter's, not its container: a container would
  // answer the formatter's queries, and GetContexte would be empty.
  std::unique_ptr<core::TBinaryFormatter, core::TLibereur> f(
      core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, flux, false));
  if (contexte) f->SetContexte(TRef<core::IInterface>(contexte));
  return f;
}

std::string SerialiserOrdre(objectdb::TOrdreReseau& ordre, bool requete) {
  core::TMemoryStream flux;
  core::IInterface* contexte = ordre.FInterlocuteur ? ordre.FInterlocuteur->FContexteSerialisation.Get() : nullptr;
  auto f = FormateurLien(&flux, contexte);
  if (requete)
    f->SerialiserObjet(&ordre, core::TFSModeRequete::Format());
  else
    f->SerialiserObjet(&ordre, core::TFSModeReponse::Format());
  const auto& d = flux.Donnees();
  return std::string(reinterpret_cast<const char*>(d.data()), d.size());
}

std::unique_ptr<objectdb::TOrdreReseau, core::TLibereur> LireOrdre(std::string_view corps, bool requete,
                                                                  const std::vector<core::TClasse>& autorisees,
                                                                  core::IInterface* contexte) {
  core::TMemoryStream flux(std::vector<uint8_t>(corps.begin(), corps.end()));
  auto f = FormateurLien(&flux, contexte);
  return objectdb::LireOrdreAutorise(
      *f, requete ? core::TFSModeRequete::Format() : core::TFSModeReponse::Format(), autorisees);
}

TCanalLien::TCanalLien(std::shared_ptr<platform::ConnexionTcp> c, TCleTrame cle, Rappels r)
    : FConnexion(std::move(c)), FCleEnvoi(cle), FCleReception(std::move(cle)), FRappels(std::move(r)) {}

TCanalLien::~TCanalLien() {
  *FVivant = false;
  Fermer();
}

platform::ConnexionTcp::Rappels TCanalLien::RappelsConnexion() {
  std::weak_ptr<bool> vivant = FVivant;
  platform::ConnexionTcp::Rappels r;
  r.SurConnecte = [this, vivant] {
    if (vivant.lock() && FRappels.SurConnecte) FRappels.SurConnecte();
  };
  r.SurDonnees = [this, vivant](const uint8_t* o, size_t n) {
    if (vivant.lock()) Recevoir(o, n);
  };
  r.SurErreur = [this, vivant](platform::EtapeErreurSocket e, int code) {
    if (vivant.lock() && FRappels.SurErreur) FRappels.SurErreur(e, code);
  };
  r.SurFerme = [this, vivant] {
    if (vivant.lock() && FRappels.SurFerme) FRappels.SurFerme();
  };
  return r;
}

std::unique_ptr<TCanalLien> TCanalLien::Connecter(boost::asio::io_context& contexte, const std::string& adresse,
                                                  uint16_t port, TCleTrame cle, Rappels r) {
  auto canal = std::make_unique<TCanalLien>(nullptr, std::move(cle), std::move(r));
  canal->FConnexion = platform::ConnexionTcp::Connecter(contexte, adresse, port, canal->RappelsConnexion());
  return canal;
}

void TCanalLien::Demarrer() { FConnexion->Demarrer(RappelsConnexion()); }

std::string TCanalLien::Construire(const TypeEnteteOrdre& e, std::string_view corps) const {
  // The header and body are joined in this thread's buffer, kept between
  // messages: a fresh one the size of a big order is memory faulted in and
  // given back on each.
  thread_local std::string tout;
  tout.clear();
  EcrireEnteteOrdre(e, tout);
  tout.append(corps);
  const auto format = tout.size() > kSeuilCompression ? TypeFormatTrame::CompresseCrypte : TypeFormatTrame::Crypte;
  std::string trame = ConstruireTrame(tout, format, &FCleEnvoi);
  if (tout.capacity() > kGardeCorps) std::string().swap(tout);
  return trame;
}

void TCanalLien::Envoyer(const TypeEnteteOrdre& e, std::string_view corps) { EnvoyerTrame(Construire(e, corps)); }

void TCanalLien::EnvoyerTrame(std::string trame) {
  if (FConnexion) FConnexion->Envoyer(std::move(trame));
}

void TCanalLien::Fermer() {
  ArreterDelaiTrame();
  if (FConnexion) FConnexion->Fermer();
}

void TCanalLien::SetDelaiTrame(platform::BoucleEvenements& boucle, std::chrono::milliseconds delai) {
  ArreterDelaiTrame();
  FBoucleDelai = &boucle;
  FDelaiTrame = delai;
  SuivreDelaiTrame();
}

void TCanalLien::ArreterDelaiTrame() {
  if (FMinuteurTrame && FBoucleDelai) FBoucleDelai->ArreterMinuteur(FMinuteurTrame);
  FMinuteurTrame = 0;
}

void TCanalLien::SuivreDelaiTrame() {
  if (!FBoucleDelai || FDelaiTrame.count() <= 0 || !Ouvert() || FLecteur.TailleEnAttente() == 0)
    return ArreterDelaiTrame();
  if (FMinuteurTrame && FTrameMinutee == FTramesRecues) return;  // the same frame is still coming
  ArreterDelaiTrame();
  FTrameMinutee = FTramesRecues;
  std::weak_ptr<bool> vivant = FVivant;
  FMinuteurTrame = FBoucleDelai->DemarrerMinuteur(
      FDelaiTrame,
      [this, vivant] {
        if (!vivant.lock()) return;
        FMinuteurTrame = 0;
        Fermer();
        if (FRappels.SurTrameRefusee) FRappels.SurTrameRefusee(TypeErreurTrame::DelaiDepasse);
      },
      false);
}

void TCanalLien::Recevoir(const uint8_t* o, size_t n) {
  std::weak_ptr<bool> vivant = FVivant;
  auto refuser = [&] {
    const TypeErreurTrame e = FLecteur.Erreur();
    Fermer();
    if (FRappels.SurTrameRefusee) FRappels.SurTrameRefusee(e);
  };
  if (!FLecteur.Ajouter(o, n)) return refuser();
  // The body buffer is this channel's, kept between frames so that each one
  // does not inflate into fresh memory. It is taken for the call: were a
  // call ever nested in SurMessage, it would find none and use its own.
  std::string corps = std::move(FCorps);
  FCorps.clear();
  while (FLecteur.Extraire(&FCleReception, corps)) {
    ++FTramesRecues;
    TypeEnteteOrdre entete;
    if (!LireEnteteOrdre(corps, entete)) {
      Fermer();
      if (FRappels.SurTrameRefusee) FRappels.SurTrameRefusee(TypeErreurTrame::Tronquee);
      return;
    }
    if (FRappels.SurMessage)
      FRappels.SurMessage(entete, std::string_view(corps).substr(kTailleEnteteOrdre));
    if (!vivant.lock()) return;
    if (!Ouvert()) break;
  }
  const size_t garde = FLecteur.TailleEnAttente() > 0 ? kGardeCorps : kGardeCorpsAuRepos;
  if (corps.capacity() <= garde && corps.capacity() > FCorps.capacity()) FCorps = std::move(corps);
  if (Ouvert() && FLecteur.Erreur() != TypeErreurTrame::Aucune) return refuser();
  SuivreDelaiTrame();
}

}  // namespace serverlink
