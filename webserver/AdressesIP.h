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
  void AjouterListe(const TListeAdresses& AAutre) {
    FPlages.insert(FPlages.end(), AAutre.FPlages.begin(), AAutre.FPlages.end());
  }
  // One entry per line; "#" starts a comment. A missing file empties the
  // list. One that exists but cannot be read (a folder in its place, no
  // right to read it) leaves the list as it was: answers why, naming the
  // file (empty when read).
  [[nodiscard]] core::String LireFichier(const std::filesystem::path& AFichier);
  bool Contient(core::StringView AAdresse) const;
  bool Contient(const TIPAddress& AAdresse) const;

 private:
  struct Plage {
    core::Cardinal Debut, Fin;
  };
  std::vector<Plage> FPlages;
};

}  // namespace webserver
