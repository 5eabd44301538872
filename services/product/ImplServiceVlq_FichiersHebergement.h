#pragma once
// The hosted-files service: an establishment's client uploads an archive of
// its base's external files (whole or in pieces) to the hosting server,
// which extracts it under its own roots once the archive is known to belong
// to this base and this hosting; the client downloads in pieces a complete
// archive of the hosted base or the year-change archive; the server writes
// the year-change archive to its configured folder, keeping the previous one.
//
// The archives themselves are built and extracted by the layer above
// (IArchivesHebergement, registered as an extension); without it every
// transfer raises.
//
// One transfer at a time: a new upload at position 0 or a new download with
// a positive piece size discards whatever was under way. An upload's
// announced total is bounded by the extraction limit, each piece must start
// where the bytes received end, and the pieces go to a private temporary
// file (mode 0600) removed when the transfer ends.
#include <cstdint>
#include <filesystem>

#include "model/contracts/ChoixRecuperation.h"
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::Integer;
using core::TRef;

// The six parts a complete archive may carry beside the base.
using TChoixArchiveHebergement = model::contracts::TypeChoixRecuperation;

struct IArchivesHebergement : virtual core::IInterface {
  static constexpr TGUID IID = core::GuidDe("{8C4B2E71-5A3D-4F09-B6E2-1D7A9C3F5B84}");
  // The complete archive (AChoix) or, with APreparation, the year-change archive, into AFlux.
  virtual void Construire(objectdb::TBaseXi* ABase, objectdb::TNetBase* ANetBase, bool APreparation,
                          const TChoixArchiveHebergement& AChoix, core::TStream& AFlux) = 0;
  // The year-change archive into its configured folder (the earlier one kept unless refused).
  virtual void FabriquerZipPreparation(objectdb::TBaseXi* ABase, objectdb::TNetBase* ANetBase, bool AForcerEcrasement) = 0;
  // Extracts the archive (a file, or a stream) with the hosting checks; the number of files extracted.
  virtual core::Integer Extraire(objectdb::TBaseXi* ABase, objectdb::TNetBase* ANetBase,
                                 const std::filesystem::path& AArchive) = 0;
  virtual core::Integer ExtraireFlux(objectdb::TBaseXi* ABase, objectdb::TNetBase* ANetBase, core::TStream& AArchive) = 0;
  // The largest archive an upload may announce.
  virtual uint64_t TailleMaxArchive() = 0;
};

class TServiceFichiersHebergement : public TServiceVlqDe<model::contracts::IServiceFichiersHebergement>,
                                    public virtual model::contracts::IServiceFichiersHebergementServeur {
 public:
  using TServiceVlqDe<model::contracts::IServiceFichiersHebergement>::TServiceDe;
  ~TServiceFichiersHebergement() override;

  TRef<core::IResultat> RecupererFichier(core::TFluxSerialisable* AFluxArchive, Integer& ANombreExtraits) override;
  TRef<core::IResultat> RecupererFichierParMorceaux(core::TFluxSerialisable* AStreamAEnvoyer, Integer APosition,
                                                    Integer ATailleTotale, Integer& ANombreExtraits) override;
  TRef<core::IResultat> TelechargerArchiveBase(const model::contracts::TypeChoixRecuperation& AChoixRecuperation,
                                               Integer ATailleParEnvoi, core::TPossede<core::TFluxSerialisable>& AFluxArchive,
                                               Integer& ATailleTotale) override;
  TRef<core::IResultat> TelechargerZipPreparationAnneeSuivante(Integer ATailleParEnvoi,
                                                               core::TPossede<core::TFluxSerialisable>& AFluxArchive,
                                                               Integer& ATailleTotale) override;
  void FabriquerZipV16Obsolete() override;
  void FabriquerZipPreparationAnneeSuivante(bool AForcerEcrasement) override;

 protected:
  void DefinirProxies() override;
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  TRef<IArchivesHebergement> Archives() const;
  TRef<core::IResultat> Telecharger(bool APreparation, const TChoixArchiveHebergement& AChoix, Integer ATailleParEnvoi,
                   core::TPossede<core::TFluxSerialisable>& AFluxArchive, Integer& ATailleTotale);
  Integer Extraire(const std::filesystem::path* AFichier, core::TStream* AFlux);
  void LibererTransfert();

  // A download: the archive in memory.
  core::TPossede<core::TFluxSerialisable> FFluxComplet;
  int64_t FPosition = 0;
  int64_t FTailleParEnvoi = 0;
  // An upload: the private temporary file and the bytes received.
  std::filesystem::path FFichierRecu;
  int FDescripteurRecu = -1;
  int64_t FTailleRecue = 0;
};

}  // namespace services::product
