#include "model/shared/TableQdr_Authentifiant.h"

#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/Collation.h"
#include "platform/Horloge.h"

namespace model::shared {

namespace {

// A login's collation weights through the ASCII table of the comparison:
// two logins the table holds compare equal exactly when their weights do.
struct TPoids {
  uint8_t Octets[core::kCaracteresLoginCrypte];
  size_t Nombre = 0;
  // False when the table does not hold the login.
  bool De(const core::TypeLoginCrypte& ALogin) {
    char16_t texte[core::kCaracteresLoginCrypte];
    const size_t n = core::LoginCrypteVersTexteDans(ALogin, texte);
    return platform::PoidsSansCasseParTable({texte, n}, Octets, Nombre);
  }
  bool operator==(const TPoids& AAutre) const {
    return Nombre == AAutre.Nombre && std::memcmp(Octets, AAutre.Octets, Nombre) == 0;
  }
};

uint64_t Hacher(const TPoids& APoids, TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  const auto melanger = [&h](uint8_t AOctet) { h = (h ^ AOctet) * 1099511628211ull; };
  for (size_t i = 0; i < APoids.Nombre; ++i) melanger(APoids.Octets[i]);
  melanger(static_cast<uint8_t>(AConnexion));
  melanger(static_cast<uint8_t>(AGenre));
  return h;
}

}  // namespace

// Built from the rows at the first lookup, then kept along each change the
// table tells its hooks of; a rollback or an emptying drops it until the
// next lookup. While one row's login is beyond the table, or for a searched
// login beyond it, the lookups go to the index: only the collator compares
// those, and it may find them equal to logins the table weighs.
class TXiAuthentifiant_Base::TRepertoire : public objectdb::THookXi {
 public:
  // The row, 0 when none; nothing when the index must answer.
  std::optional<Cardinal> Trouver(const core::TypeLoginCrypte& ALogin, TypeGenreConnexion AConnexion,
                                  TypeGenreAuthentifiant AGenre) {
    if (!FAJour) Construire();
    TPoids cherche;
    if (FHorsTable != 0 || !cherche.De(ALogin)) return std::nullopt;
    const auto [debut, fin] = FLignes.equal_range(Hacher(cherche, AConnexion, AGenre));
    for (auto it = debut; it != fin; ++it) {
      const TypeAuthentifiant& a = Ligne(it->second);
      if (a.GenreConnexion != AConnexion || a.GenreAuthentifiant != AGenre) continue;
      // The same bytes are the same login, as for the comparison.
      TPoids p;
      if (a.Login.FValeurCryptee == ALogin.FValeurCryptee || (p.De(a.Login) && p == cherche)) return it->second;
    }
    return 0;
  }

  void ApresCreation(Cardinal ANumero) override {
    if (FAJour) Ajouter(ANumero);
  }
  bool AvantModification(Cardinal ANumero, const void* AAncien, const void*) override {
    Retenir(ANumero, AAncien);
    return true;
  }
  void ApresModification(Cardinal ANumero) override { Remplacer(ANumero, true); }
  bool AvantSuppression(Cardinal ANumero, const void* ALigne) override {
    Retenir(ANumero, ALigne);
    return true;
  }
  void ApresSuppression(Cardinal ANumero) override { Remplacer(ANumero, false); }
  void HookVider() override { Oublier(); }
  void HookRollback(objectdb::TBackupHook*) override { Oublier(); }

 private:
  const TypeAuthentifiant& Ligne(Cardinal ANumero) const {
    return *static_cast<const TypeAuthentifiant*>(FTableHook->Contenu(ANumero));
  }
  // The hash of a row; nothing when the table does not hold its login.
  static std::optional<uint64_t> Cle(const TypeAuthentifiant& ALigne) {
    TPoids p;
    if (!p.De(ALigne.Login)) return std::nullopt;
    return Hacher(p, ALigne.GenreConnexion, ALigne.GenreAuthentifiant);
  }
  void Ajouter(Cardinal ANumero) {
    if (const std::optional<uint64_t> h = Cle(Ligne(ANumero)))
      FLignes.emplace(*h, ANumero);
    else
      ++FHorsTable;
  }
  // The row as it is before a change, which a later hook may still refuse:
  // it is taken out only when the change is made.
  void Retenir(Cardinal ANumero, const void* ALigne) {
    if (FAJour) FAvant = {ANumero, Cle(*static_cast<const TypeAuthentifiant*>(ALigne))};
  }
  void Remplacer(Cardinal ANumero, bool AGardee) {
    if (!FAJour) return;
    if (FAvant.Numero != ANumero) return Oublier();
    FAvant.Numero = 0;
    if (!FAvant.Cle) {
      --FHorsTable;
    } else {
      const auto [debut, fin] = FLignes.equal_range(*FAvant.Cle);
      for (auto it = debut; it != fin; ++it)
        if (it->second == ANumero) {
          FLignes.erase(it);
          break;
        }
    }
    if (AGardee) Ajouter(ANumero);
  }
  void Construire() {
    Oublier();
    FLignes.reserve(FTableHook->NombreArticles());
    for (const Cardinal n : *FTableHook) Ajouter(n);
    FAJour = true;
  }
  void Oublier() {
    FAJour = false;
    FLignes.clear();
    FHorsTable = 0;
    FAvant.Numero = 0;
  }

  bool FAJour = false;
  std::unordered_multimap<uint64_t, Cardinal> FLignes;
  Cardinal FHorsTable = 0;  // rows whose login the table does not hold
  struct {
    Cardinal Numero = 0;
    std::optional<uint64_t> Cle;
  } FAvant;
};

TXiAuthentifiant_Base::TXiAuthentifiant_Base() {
  auto repertoire = std::make_unique<TRepertoire>();
  FRepertoire = repertoire.get();
  AjouterHookPossede(std::move(repertoire));
}

Cardinal TXiAuthentifiant_Base::NumeroArticleDeLoginGenreConnexionEtGenreAuth(
    const core::TypeLoginCrypte& ALogin, TypeGenreConnexion AGenreConnexion,
    TypeGenreAuthentifiant AGenreAuthentifiant) {
  if (const std::optional<Cardinal> n = FRepertoire->Trouver(ALogin, AGenreConnexion, AGenreAuthentifiant)) return *n;
  return NumeroArticleDe(FIndexParLoginGenreConnexionEtGenreAuth, &TypeAuthentifiant::Login, ALogin,
                         &TypeAuthentifiant::GenreConnexion, AGenreConnexion, &TypeAuthentifiant::GenreAuthentifiant,
                         AGenreAuthentifiant);
}

void TXiAuthentifiant::InitialiserArticle(TypeAuthentifiant& AAuthentifiant) {
  ViderArticle(AAuthentifiant);
  AAuthentifiant.Login = core::ChaineVersLoginCrypte(u"");
  AAuthentifiant.MotDePasse = core::ChaineVersMotDePasseCrypte(u"");
  AAuthentifiant.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
  AAuthentifiant.DateModifMDP = platform::HorlogeCourante().Maintenant();
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeAuthentifiant);
