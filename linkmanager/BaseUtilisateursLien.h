#pragma once
// A users base in memory with its built-in rows: the web server's copy,
// which the database server's users-base orders change (client mode), and,
// for the tests and the benchmark, the server's side of it.
#include "formats/shared/NetBaseUtilisateurs.h"
#include "model/shared/BaseXiUtilisateurs.h"

namespace objectdb {
class TNetXi;
}

namespace linkmanager {

struct TBaseUtilisateursLien {
  explicit TBaseUtilisateursLien(
      model::shared::TypeModeBaseUtilisateur AMode = model::shared::TypeModeBaseUtilisateur::modeCli);
  // The stored form of one of its tables by its name (serverlink's kTable...).
  objectdb::TNetXi* Table(const char16_t* ANom);
  core::IInterface* Contexte();

  model::shared::TBaseXiUtilisateurs Xi;
  formats::shared::TNetBaseUtilisateurs Net;
  // False when the base could not be made: its orders are then refused as
  // before.
  bool Prete = false;
};

}  // namespace linkmanager
