#pragma once
// TBaseXiUtilisateurs: the in-memory users base, the accounts that may log
// in to the database server and to this program. Its four tables, in this
// order: server profiles, users, user groups, assignments. The base of rank
// 0 takes the users base's remote services (FListeProxies) from its stored
// base; the tables' built-in numbers are set by the initial-row managers.
//
// The mode says which end holds the base: a single-profile program, the
// database server, or a client of it.
#include <memory>

#include "model/shared/TableUti_Utilisateurs.h"
#include "objectdb/BaseXi.h"

namespace model::shared {

enum class TypeModeBaseUtilisateur : Byte { modeMono, modeSrv, modeCli };

class TBaseXiUtilisateurs : public objectdb::TBaseXi {
 public:
  TBaseXiUtilisateurs(Cardinal ARangBase, TypeModeBaseUtilisateur AMode);
  static std::unique_ptr<TBaseXiUtilisateurs> Creer(Cardinal ARangBase, TypeModeBaseUtilisateur AMode) {
    return std::make_unique<TBaseXiUtilisateurs>(ARangBase, AMode);
  }

  void InstancierTables() override;

  TypeModeBaseUtilisateur Mode() const { return FMode; }
  TXiProfilServeur* XiProfilServeur() const { return FProfilServeur; }
  TXiUtilisateur* XiUtilisateur() const { return FUtilisateur; }
  TXiGroupeUtilisateurs* XiGroupeUtilisateurs() const { return FGroupeUtilisateurs; }
  TXiAffectationUtilisateur* XiAffectationUtilisateur() const { return FAffectationUtilisateur; }

 private:
  TypeModeBaseUtilisateur FMode;
  TXiProfilServeur* FProfilServeur = nullptr;
  TXiUtilisateur* FUtilisateur = nullptr;
  TXiGroupeUtilisateurs* FGroupeUtilisateurs = nullptr;
  TXiAffectationUtilisateur* FAffectationUtilisateur = nullptr;
};

}  // namespace model::shared
