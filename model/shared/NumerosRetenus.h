#pragma once
// Article numbers a table remembers besides its rows (its built-in rows,
// registered after each load): emptying the table clears them, a rollback
// gives them back. Like any change, setting one opens a requested
// transaction level first.
#include <array>
#include <cstddef>
#include <memory>

#include "objectdb/XiClientServeur.h"

namespace model::shared {

using core::Cardinal;

template <class Base, std::size_t N>
class TAvecNumerosRetenus : public Base {
 public:
  using Base::Base;

  void Vider() override {
    Base::Vider();
    FNumerosRetenus.fill(0);
  }

 protected:
  Cardinal NumeroRetenu(std::size_t AIndice) const { return FNumerosRetenus[AIndice]; }
  void RetenirNumero(std::size_t AIndice, Cardinal ANumero) {
    this->OuvrirNiveauDemande();
    FNumerosRetenus[AIndice] = ANumero;
  }
  bool EstRetenu(Cardinal ANumero) const {
    if (ANumero == 0) return false;
    for (Cardinal n : FNumerosRetenus)
      if (n == ANumero) return true;
    return false;
  }

  struct TInstantaneRetenus : objectdb::TInstantaneXiCS {
    std::array<Cardinal, N> FNumeros{};
  };
  std::unique_ptr<objectdb::TInstantaneXi> CreerInstantane() const override {
    return std::make_unique<TInstantaneRetenus>();
  }
  void SauverEtat(objectdb::TInstantaneXi& AInstantane) const override {
    Base::SauverEtat(AInstantane);
    static_cast<TInstantaneRetenus&>(AInstantane).FNumeros = FNumerosRetenus;
  }
  void Assign(const objectdb::TInstantaneXi& AInstantane) override {
    Base::Assign(AInstantane);
    FNumerosRetenus = static_cast<const TInstantaneRetenus&>(AInstantane).FNumeros;
  }

 private:
  std::array<Cardinal, N> FNumerosRetenus{};
};

}  // namespace model::shared
