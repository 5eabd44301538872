#pragma once
// A users base in memory with its built-in rows: the web server's copy
// until the server's own is fetched (InstanciateurBaseUTI.h), which the
// database server's users-base orders change (client mode), and, for the
// tests and the benchmark, the server's side of it.
#include <memory>

#include "formats/shared/NetBaseUtilisateurs.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "services/shared/ServicesUtilisateurs.h"

namespace objectdb {
class TNetXi;
}

namespace linkmanager {

struct TBaseUtilisateursLien {
  explicit TBaseUtilisateursLien(
      model::shared::TypeModeBaseUtilisateur AMode = model::shared::TypeModeBaseUtilisateur::modeCli);
  ~TBaseUtilisateursLien();
  TBaseUtilisateursLien(const TBaseUtilisateursLien&) = delete;
  TBaseUtilisateursLien& operator=(const TBaseUtilisateursLien&) = delete;
  // The stored form of one of its tables by its name (serverlink's kTable...).
  objectdb::TNetXi* Table(const char16_t* ANom);
  core::IInterface* Contexte();

  model::shared::TBaseXiUtilisateurs Xi;
  formats::shared::TNetBaseUtilisateurs Net;
  // Its local services, through which the built-in rows are made.
  std::unique_ptr<services::shared::TProxiesServicesLocauxUtilisateurs> Services;
  // False when the base could not be made: its orders are then refused as
  // before.
  bool Prete = false;
};

}  // namespace linkmanager
