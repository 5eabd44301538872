#pragma once
// IPv4 addresses and lists of addresses (single addresses, ranges "a-b" and
// prefixes "a/n"), as the access-security lists and the handlers' allowed
// ranges hold them. IPv6 peers never match an IPv4 list.
#include <filesystem>
#include <optional>
#include <vector>

#include "core/Types.h"

namespace webserver {

class TIPAddress {
 public:
  TIPAddress() = default;
  explicit TIPAddress(core::Cardinal AValeur) : FValeur(AValeur) {}

  // Dotted quad with four decimal parts 0..255 (leading zeros read as decimal);
  // none for a text that is no address. The normalised text is EnTexte().
  static std::optional<TIPAddress> TryParse(core::StringView ATexte);
  core::String EnTexte() const;
  core::Cardinal Valeur() const { return FValeur; }
  friend bool operator==(const TIPAddress&, const TIPAddress&) = default;

 private:
  core::Cardinal FValeur = 0;  // host order: a.b.c.d = a<<24 | ...
};

class TListeAdresses {
 public:
  void Vider() { FPlages.clear(); }
  bool EstVide() const { return FPlages.empty(); }
  size_t Nombre() const { return FPlages.size(); }
  // One entry; false (nothing added) when it is not an address, range or prefix.
  bool Ajouter(core::StringView AEntree);
  // Entries separated by ";", "," or blanks; answers the count refused.
  size_t AjouterTexte(core::StringView ATexte);
  // One entry per line; "#" starts a comment. A missing file leaves the list empty.
  size_t LireFichier(const std::filesystem::path& AFichier);
  bool Contient(core::StringView AAdresse) const;
  bool Contient(const TIPAddress& AAdresse) const;

 private:
  struct Plage {
    core::Cardinal Debut, Fin;
  };
  std::vector<Plage> FPlages;
};

}  // namespace webserver
