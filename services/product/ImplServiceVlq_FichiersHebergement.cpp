#include "services/product/ImplServiceVlq_FichiersHebergement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"

namespace services::product {

namespace contrats = model::contracts;

TServiceFichiersHebergement::~TServiceFichiersHebergement() { LibererTransfert(); }

void TServiceFichiersHebergement::DefinirProxies() {
  TServiceDe::DefinirProxies();
  DefinirProxiesDuContrat(contrats::IServiceFichiersHebergementServeur::IID, shared::kVisibiliteServeurWeb);
  shared::AutoriserOperations(*FListeProxies, contrats::IServiceFichiersHebergementServeur::IID,
                      {u"TelechargerArchiveBase", u"TelechargerZipPreparationAnneeSuivante", u"FabriquerZipV16Obsolete",
                       u"FabriquerZipPreparationAnneeSuivante"},
                      12);
}

bool TServiceFichiersHebergement::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<contrats::IServiceFichiersHebergementServeur>(this, AIID, AObjet) ||
         TServiceDe::GetInterfacePropre(AIID, AObjet);
}

TRef<IArchivesHebergement> TServiceFichiersHebergement::Archives() const {
  auto a = core::TSingletonDictionnaireExtensions::GetExtension<IArchivesHebergement>(IArchivesHebergement::IID);
  if (!a) throw core::EResultat(String(u"Archives de base indisponibles sur ce serveur"));
  return a;
}

void TServiceFichiersHebergement::LibererTransfert() {
  FFluxComplet = {};
  FPosition = FTailleParEnvoi = 0;
  if (FDescripteurRecu >= 0) ::close(FDescripteurRecu);
  FDescripteurRecu = -1;
  if (!FFichierRecu.empty()) {
    std::error_code e;
    std::filesystem::remove(FFichierRecu, e);
    FFichierRecu.clear();
  }
  FTailleRecue = 0;
}

Integer TServiceFichiersHebergement::Extraire(const std::filesystem::path* AFichier, core::TStream* AFlux) {
  auto archives = Archives();
  core::AjouterEvenementJournaux(u"Base", u"Informations", 0, u"",
                                 u"Extraction sur serveur hébergé pour compléter la base");
  return AFichier ? archives->Extraire(FBaseXiVlq, NetBase(), *AFichier)
                  : archives->ExtraireFlux(FBaseXiVlq, NetBase(), *AFlux);
}

TRef<core::IResultat> TServiceFichiersHebergement::RecupererFichier(core::TFluxSerialisable* AFluxArchive,
                                                                    Integer& ANombreExtraits) {
  ANombreExtraits = 0;
  if (!AFluxArchive) throw core::EResultat(String(u"Aucune archive reçue"));
  ANombreExtraits = Extraire(nullptr, AFluxArchive);
  return {};
}

TRef<core::IResultat> TServiceFichiersHebergement::RecupererFichierParMorceaux(core::TFluxSerialisable* AStreamAEnvoyer,
                                                                               Integer APosition, Integer ATailleTotale,
                                                                               Integer& ANombreExtraits) {
  ANombreExtraits = 0;
  if (APosition == 0) {
    LibererTransfert();
    if (ATailleTotale <= 0 || static_cast<uint64_t>(ATailleTotale) > Archives()->TailleMaxArchive())
      throw core::EResultat(core::FormaterMessage(u"Taille d'archive refusée : %d octets",
                                                  {core::Int64(ATailleTotale)}));
    std::string modele = (platform::RepertoireTemporaire() / "quorvel-archive-XXXXXX").string();
    const int fd = ::mkostemp(modele.data(), O_CLOEXEC);  // mode 0600
    if (fd < 0) throw core::EResultat(platform::U16(std::string("Fichier temporaire impossible : ") + std::strerror(errno)));
    FDescripteurRecu = fd;
    FFichierRecu = modele;
  } else if (FDescripteurRecu < 0) {
    return core::NouvelleErreur(u"Aucun envoi d'archive en cours");
  }
  // Pieces come in order: one off the bytes received, or past the total, ends the transfer.
  const int64_t taille = AStreamAEnvoyer ? AStreamAEnvoyer->GetSize() : 0;
  if (APosition != FTailleRecue || FTailleRecue + taille > ATailleTotale) {
    LibererTransfert();
    throw core::EResultat(core::FormaterMessage(u"Morceau d'archive hors de sa place : position %d",
                                                {core::Int64(APosition)}));
  }
  const uint8_t* octets = taille > 0 ? AStreamAEnvoyer->Octets() : nullptr;
  for (int64_t fait = 0; fait < taille;) {
    const ssize_t n = ::write(FDescripteurRecu, octets + fait, static_cast<size_t>(taille - fait));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const String raison = platform::U16(std::strerror(errno));
      LibererTransfert();
      throw core::EResultat(u"Erreur d'écriture de l'archive reçue : " + raison);
    }
    fait += n;
  }
  FTailleRecue += taille;
  if (FTailleRecue != ATailleTotale) return {};
  const std::filesystem::path fichier = FFichierRecu;
  try {
    ::close(FDescripteurRecu);
    FDescripteurRecu = -1;
    ANombreExtraits = Extraire(&fichier, nullptr);
  } catch (...) {
    LibererTransfert();
    throw;
  }
  LibererTransfert();
  return {};
}

TRef<core::IResultat> TServiceFichiersHebergement::Telecharger(bool APreparation, const TChoixArchiveHebergement& AChoix,
                                              Integer ATailleParEnvoi,
                                              core::TPossede<core::TFluxSerialisable>& AFluxArchive,
                                              Integer& ATailleTotale) {
  AFluxArchive = {};
  ATailleTotale = 0;
  if (ATailleParEnvoi > 0) {
    LibererTransfert();
    auto flux = core::Creer<core::TFluxSerialisable>();
    Archives()->Construire(FBaseXiVlq, NetBase(), APreparation, AChoix, *flux);
    FFluxComplet = std::move(flux);
    FTailleParEnvoi = std::min<int64_t>(ATailleParEnvoi, FFluxComplet->GetSize());
    FPosition = 0;
  } else if (!FFluxComplet) {
    return core::NouvelleErreur(u"Aucun téléchargement d'archive en cours");
  }
  const int64_t total = FFluxComplet->GetSize();
  if (total > INT32_MAX) {
    LibererTransfert();
    throw core::EResultat(String(u"Archive trop grande pour être téléchargée"));
  }
  ATailleTotale = static_cast<Integer>(total);
  auto morceau = core::Creer<core::TFluxSerialisable>();
  if (FTailleParEnvoi > 0) morceau->WriteBuffer(FFluxComplet->Octets() + FPosition, FTailleParEnvoi);
  morceau->SetPosition(0);
  AFluxArchive = std::move(morceau);
  FPosition += FTailleParEnvoi;
  FTailleParEnvoi = std::min<int64_t>(FTailleParEnvoi, total - FPosition);
  if (FPosition >= total) LibererTransfert();
  return {};
}

TRef<core::IResultat> TServiceFichiersHebergement::TelechargerArchiveBase(
    const contrats::TypeChoixRecuperation& AChoixRecuperation, Integer ATailleParEnvoi,
    core::TPossede<core::TFluxSerialisable>& AFluxArchive, Integer& ATailleTotale) {
  return Telecharger(false, AChoixRecuperation, ATailleParEnvoi, AFluxArchive, ATailleTotale);
}

TRef<core::IResultat> TServiceFichiersHebergement::TelechargerZipPreparationAnneeSuivante(
    Integer ATailleParEnvoi, core::TPossede<core::TFluxSerialisable>& AFluxArchive, Integer& ATailleTotale) {
  return Telecharger(true, {}, ATailleParEnvoi, AFluxArchive, ATailleTotale);
}

void TServiceFichiersHebergement::FabriquerZipV16Obsolete() {
  throw core::EResultat(String(u"Mettre à jour l'application client avec la dernière version"));
}

void TServiceFichiersHebergement::FabriquerZipPreparationAnneeSuivante(bool AForcerEcrasement) {
  Archives()->FabriquerZipPreparation(FBaseXiVlq, NetBase(), AForcerEcrasement);
}

}  // namespace services::product
