#pragma once
// What the services of a student's relation rows share.
#include "business/assessment/BaseVlqCourante.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using shared::kAnnulerSiErreur;
using shared::kContinuerSiErreur;

// A row of the table that must exist, destroyed (no transaction of its own).
inline void DetruireVerifie(objectdb::TXiClientServeur_& ATable, Cardinal ANumero) {
  ATable.VerifierReference(ANumero, false);
  ATable.DetruireCS(ANumero);
}

}  // namespace services::product

namespace services::product {

// The business objects read the base of the current rank: while a service
// hands work to them, its own base is that one (the database server, which
// runs the services, registers no current base), and what was current
// before comes back on every exit.
class TBaseCouranteDuService {
 public:
  explicit TBaseCouranteDuService(objectdb::TBaseXi* ABase);
  ~TBaseCouranteDuService();
  TBaseCouranteDuService(const TBaseCouranteDuService&) = delete;
  TBaseCouranteDuService& operator=(const TBaseCouranteDuService&) = delete;

 private:
  model::queries::TBaseXiVlq& FBase;
  model::queries::TBaseXiVlq* FPrecedente;
  core::Cardinal FRangPrecedent;
  business::assessment::TBaseVlq FVuePrecedente;
};

}  // namespace services::product
