#pragma once
// The protocol trace of the database-server link: one row per order sent
// or received (an order's answer counts as received), with its time, its
// direction, its class and the size of its frame's body. What the orders
// carry (logins, passwords, rows) never goes in. The link fills it while
// the "Reseau" trace is on; it keeps the latest kNombreMaxTracesProtocole
// rows, the oldest going first.
//
// A local table: rows numbered from 1, no idents, no persistence. Index 1
// (unique): the row's rank in arrival order; index 2: the order's class,
// then rank.
#include <memory>

#include "objectdb/XiClientServeur.h"

namespace serverlink {

using core::Cardinal;
using core::String;

inline constexpr Cardinal kNombreMaxTracesProtocole = 1000;

enum class TypeSensTraceProtocole : core::Byte { Envoi, Reception };

struct TypeTraceProtocole {
  Cardinal Rang = 0;  // from 1, in arrival order
  core::TDateTime Date = 0;
  TypeSensTraceProtocole Sens = TypeSensTraceProtocole::Envoi;
  String NomOrdre;  // the order's class; empty for a body that did not read
  Cardinal Taille = 0;
};

class TXiTraceProtocole : public objectdb::TXiClientServeur<TypeTraceProtocole> {
 public:
  TXiTraceProtocole() : TXiClientServeur(0) {}
  core::Integer ModeGestionIdent() const override { return 0; }
  // The table with its indexes, on no row.
  static std::unique_ptr<TXiTraceProtocole> CreerTableIndexee();

  // Appends a row at the installed clock's time, dropping the oldest once
  // the table holds kNombreMaxTracesProtocole; the window is left alone.
  void Tracer(TypeSensTraceProtocole ASens, const String& ANomOrdre, std::size_t ATaille);

  objectdb::TIndexComparaison<TypeTraceProtocole>* IndexParRang() const { return FIndexParRang; }
  objectdb::TIndexComparaison<TypeTraceProtocole>* IndexParOrdre() const { return FIndexParOrdre; }

 private:
  objectdb::TIndexComparaison<TypeTraceProtocole>* FIndexParRang = nullptr;
  objectdb::TIndexComparaison<TypeTraceProtocole>* FIndexParOrdre = nullptr;
  Cardinal FDernierRang = 0;
};

}  // namespace serverlink
