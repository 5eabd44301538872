#pragma once
// The option sets' and the first languages' services: no built-in rows,
// texts cut to 12 characters. Deleting an option removes its specialty
// links and clears it from the students' guidance wishes, which stay;
// deleting a language removes its establishment links; each in one
// transaction, after refusing a missing row (0 included).
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

using core::String;
using core::TRef;
namespace mc = model::contracts;

class TServiceOption : public TServiceMarvixDe<mc::IServiceOption> {
 public:
  using TServiceMarvixDe<mc::IServiceOption>::TServiceDe;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const mc::TypeOption& AOption, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Creer(const String& AOpt1, const String& AOpt2, const String& AOpt3,
                                            Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumeroOption, const mc::TypeOption& AOption) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroOption) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauOptions,
                                                       objectdb::TypeOptionOperationTableau AOption) override;
};

class TServiceLV1 : public TServiceMarvixDe<mc::IServiceLV1> {
 public:
  using TServiceMarvixDe<mc::IServiceLV1>::TServiceDe;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const mc::TypeLV1& ALV1, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumeroLV1, const mc::TypeLV1& ALV1) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroLV1) override;
};

}  // namespace services::shared
