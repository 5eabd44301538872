#include "model/shared/TableQdr_Authentifiant.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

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
};

// Byte for byte, in words and without a call: every lookup matches the
// login against the last one weighed and against the row it finds.
bool MemesOctets(const core::TypeLoginCrypte& A, const core::TypeLoginCrypte& B) {
  static_assert(core::kTailleLoginCrypte == 8 * 8 + 4);
  const Byte* a = A.FValeurCryptee.data();
  const Byte* b = B.FValeurCryptee.data();
  uint64_t difference = 0;
  for (size_t i = 0; i < 64; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    difference |= x ^ y;
  }
  uint32_t x, y;
  std::memcpy(&x, a + 64, 4);
  std::memcpy(&y, b + 64, 4);
  return (difference | (x ^ y)) == 0;
}

// Each weight by an odd constant of its place, the products summed: no
// product waits on another, where a byte-wise hash chained a multiplication
// per weight into every lookup. The weights are read one by one, as they
// were just written.
struct TFacteurs {
  uint64_t De[core::kCaracteresLoginCrypte + 1];
};
constexpr TFacteurs kFacteurs = [] {
  TFacteurs r{};
  uint64_t x = 0x9E3779B97F4A7C15ull;  // splitmix64
  for (uint64_t& f : r.De) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    f = (z ^ (z >> 31)) | 1;
  }
  return r;
}();

uint64_t Hacher(const TPoids& APoids, TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre) {
  uint64_t h = (APoids.Nombre | uint64_t{static_cast<uint8_t>(AConnexion)} << 8 |
                uint64_t{static_cast<uint8_t>(AGenre)} << 16) *
               kFacteurs.De[core::kCaracteresLoginCrypte];
  for (size_t i = 0; i < APoids.Nombre; ++i) h += (APoids.Octets[i] + uint64_t{1}) * kFacteurs.De[i];
  return h ^ (h >> 29);
}

// Rows by hash, open addressing with linear probing: one probe sequence per
// lookup where a node-based map costs a miss per step. Each slot has a
// 16-bit tag in an array of its own, 0 for a free slot: a search for a login
// no row holds, the common case of a login being made, reads only the tags,
// a quarter of the slots' room, which the cache keeps. A slot keeps the
// mix's high half, enough to find its start again and to pass over most
// rows of other logins; the caller still checks the row it is given.
class TLignesParCle {
 public:
  template <class F>
  void PourChaque(uint64_t ACle, F AFaire) const {
    if (FTaille == 0) return;
    const uint64_t m = Melanger(ACle);
    const uint16_t e = Etiquette(m);
    for (size_t i = Depart(m);; i = (i + 1) & Masque()) {
      const uint16_t t = FEtiquettes[i];
      if (t == 0) return;
      if (t == e && FCases[i].Haut == Haut(m) && AFaire(FCases[i].Ligne)) return;
    }
  }
  void Ajouter(uint64_t ACle, Cardinal ALigne) {
    if ((FNombre + 1) * 2 > FTaille) Agrandir();
    const uint64_t m = Melanger(ACle);
    Placer(Etiquette(m), {Haut(m), ALigne});
  }
  void Enlever(uint64_t ACle, Cardinal ALigne) {
    if (FTaille == 0) return;
    const uint64_t m = Melanger(ACle);
    const uint16_t e = Etiquette(m);
    size_t i = Depart(m);
    for (;; i = (i + 1) & Masque()) {
      if (FEtiquettes[i] == 0) return;
      if (FEtiquettes[i] == e && FCases[i].Haut == Haut(m) && FCases[i].Ligne == ALigne) break;
    }
    // Later slots of the run move back over the hole when their own start
    // does not lie between the hole and them.
    for (size_t j = (i + 1) & Masque(); FEtiquettes[j] != 0; j = (j + 1) & Masque()) {
      const size_t k = Depart(uint64_t{FCases[j].Haut} << 32);
      const bool resteApres = i <= j ? (i < k && k <= j) : (i < k || k <= j);
      if (!resteApres) {
        FEtiquettes[i] = FEtiquettes[j];
        FCases[i] = FCases[j];
        i = j;
      }
    }
    FEtiquettes[i] = 0;
    --FNombre;
  }
  void Reserver(size_t ANombre) {
    if (ANombre * 2 > FTaille) Redimensionner(ANombre * 2);
  }
  // The room stays: a table emptied is, most often, filled again.
  void Vider() {
    std::fill_n(FEtiquettes.get(), FTaille, uint16_t{0});
    FNombre = 0;
  }

 private:
  struct TCase {
    uint32_t Haut;  // the mix's high half
    Cardinal Ligne;
  };
  size_t Masque() const { return FTaille - 1; }
  // A product's low bits follow only the low bits of its word, and the logins
  // differ mostly in their last digits: a multiplicative mix spreads them.
  static uint64_t Melanger(uint64_t ACle) { return ACle * 0x9E3779B97F4A7C15ull; }
  // The start is the mix's high bits (a table has fewer than 2^32 slots);
  // the tag comes from bits below them.
  size_t Depart(uint64_t AMelange) const { return static_cast<size_t>(AMelange >> FDecalage); }
  static uint32_t Haut(uint64_t AMelange) { return static_cast<uint32_t>(AMelange >> 32); }
  static uint16_t Etiquette(uint64_t AMelange) {
    const auto e = static_cast<uint16_t>(AMelange >> 16);
    return e != 0 ? e : uint16_t{1};
  }
  void Agrandir() { Redimensionner(FTaille == 0 ? 64 : FTaille * 2); }
  void Redimensionner(size_t AAuMoins) {
    size_t taille = 64;
    while (taille < AAuMoins) taille *= 2;
    std::unique_ptr<uint16_t[]> etiquettes = std::make_unique<uint16_t[]>(taille);  // zeros: all free
    std::unique_ptr<TCase[]> cases = std::make_unique_for_overwrite<TCase[]>(taille);
    etiquettes.swap(FEtiquettes);
    cases.swap(FCases);
    const size_t ancienne = FTaille;
    FTaille = taille;
    FDecalage = 64;
    for (size_t t = taille; t > 1; t /= 2) --FDecalage;
    FNombre = 0;
    for (size_t i = 0; i < ancienne; ++i)
      if (etiquettes[i] != 0) Placer(etiquettes[i], cases[i]);
  }
  // In the first free slot from the start of its high half.
  void Placer(uint16_t AEtiquette, TCase ACase) {
    size_t i = Depart(uint64_t{ACase.Haut} << 32);
    while (FEtiquettes[i] != 0) i = (i + 1) & Masque();
    FEtiquettes[i] = AEtiquette;
    FCases[i] = ACase;
    ++FNombre;
  }

  std::unique_ptr<uint16_t[]> FEtiquettes;  // FTaille tags, 0 for a free slot
  std::unique_ptr<TCase[]> FCases;          // read only where the tag is set
  size_t FTaille = 0;                       // a power of two, at most half full
  size_t FNombre = 0;
  unsigned FDecalage = 64;  // 64 less the bits of the size
};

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
    if (FHorsTable != 0) return std::nullopt;
    const TPoids* poids = Peser(ALogin);
    if (!poids) return std::nullopt;
    const TPoids& cherche = *poids;
    Cardinal trouve = 0;
    FLignes.PourChaque(Hacher(cherche, AConnexion, AGenre), [&](Cardinal ANumero) {
      if (!FEmpreintes[ANumero].Est(cherche, AConnexion, AGenre)) return false;
      trouve = ANumero;
      return true;
    });
    return trouve;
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
  // The weights of a login, in place until the next login weighed; null
  // when the table does not hold it. The last login weighed is kept by its
  // bytes: a login looked up is, most often, the one of the row created next.
  const TPoids* Peser(const core::TypeLoginCrypte& ALogin) {
    if (!FDernier.Valide || !MemesOctets(FDernier.Login, ALogin)) {
      FDernier.Login = ALogin;
      FDernier.DansTable = FDernier.Poids.De(ALogin);
      FDernier.Valide = true;
    }
    return FDernier.DansTable ? &FDernier.Poids : nullptr;
  }
  // The hash of a row; nothing when the table does not hold its login.
  std::optional<uint64_t> Cle(const TypeAuthentifiant& ALigne) {
    const TPoids* p = Peser(ALigne.Login);
    if (!p) return std::nullopt;
    return Hacher(*p, ALigne.GenreConnexion, ALigne.GenreAuthentifiant);
  }
  void Ajouter(Cardinal ANumero) {
    const TypeAuthentifiant& ligne = Ligne(ANumero);
    const TPoids* p = Peser(ligne.Login);
    if (!p) {
      ++FHorsTable;
      return;
    }
    if (FEmpreintes.size() <= ANumero) FEmpreintes.resize(size_t{ANumero} + 1);
    FEmpreintes[ANumero] = TEmpreinte(*p, ligne.GenreConnexion, ligne.GenreAuthentifiant);
    FLignes.Ajouter(Hacher(*p, ligne.GenreConnexion, ligne.GenreAuthentifiant), ANumero);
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
      FLignes.Enlever(*FAvant.Cle, ANumero);
    }
    if (AGardee) Ajouter(ANumero);
  }
  void Construire() {
    Oublier();
    FLignes.Reserver(FTableHook->NombreArticles());
    for (const Cardinal n : *FTableHook) Ajouter(n);
    FAJour = true;
  }
  void Oublier() {
    FAJour = false;
    FLignes.Vider();
    FEmpreintes.clear();
    FHorsTable = 0;
    FAvant.Numero = 0;
  }

  // What a row is looked up by, at its number: a row found by its hash is
  // checked here, without reading it nor decoding its login.
  class TEmpreinte {
   public:
    TEmpreinte() = default;
    TEmpreinte(const TPoids& APoids, TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre)
        : FNombre(static_cast<uint8_t>(APoids.Nombre)), FConnexion(AConnexion), FGenre(AGenre) {
      std::memcpy(FOctets, APoids.Octets, APoids.Nombre);
    }
    bool Est(const TPoids& APoids, TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre) const {
      return FNombre == APoids.Nombre && FConnexion == AConnexion && FGenre == AGenre &&
             std::memcmp(FOctets, APoids.Octets, FNombre) == 0;
    }

   private:
    uint8_t FOctets[core::kCaracteresLoginCrypte];
    uint8_t FNombre = 0;
    TypeGenreConnexion FConnexion{};
    TypeGenreAuthentifiant FGenre{};
  };
  static_assert(sizeof(TEmpreinte) <= 36);

  bool FAJour = false;
  TLignesParCle FLignes;
  std::vector<TEmpreinte> FEmpreintes;  // by row number; the rows of FLignes only
  struct {
    core::TypeLoginCrypte Login;
    TPoids Poids;
    bool DansTable = false;
    bool Valide = false;
  } FDernier;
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
