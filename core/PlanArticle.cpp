#include "core/PlanArticle.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/Texte.h"

namespace core {

namespace {
// Sets are at most 256 elements: an image never exceeds this.
constexpr size_t kTailleMaxImage = 64;

// A record field is never this long; a longer text takes the serializer's
// path, which refuses it as the formatter does.
constexpr size_t kUnitesMaxTexte = static_cast<size_t>(std::numeric_limits<Integer>::max()) / 3;

// A field run of a record is a few bytes: copied in line with two
// overlapping moves instead of a library call of unknown size per step.
inline void CopierChamps(uint8_t* d, const uint8_t* s, size_t n) {
  if (n >= 8 && n <= 16) {
    uint64_t a, b;
    std::memcpy(&a, s, 8);
    std::memcpy(&b, s + n - 8, 8);
    std::memcpy(d, &a, 8);
    std::memcpy(d + n - 8, &b, 8);
  } else if (n >= 4 && n < 8) {
    uint32_t a, b;
    std::memcpy(&a, s, 4);
    std::memcpy(&b, s + n - 4, 4);
    std::memcpy(d, &a, 4);
    std::memcpy(d + n - 4, &b, 4);
  } else {
    std::memcpy(d, s, n);
  }
}
}  // namespace

std::unique_ptr<TPlanArticle> TPlanArticle::Creer(TSerialisateurParametre& ARecord) {
  std::unique_ptr<TPlanArticle> plan(new TPlanArticle());
  if (!plan->Ajouter(ARecord, 0)) return nullptr;
  for (const TEtape& e : plan->FEtapes) plan->FTailleFixe += e.Taille;  // a text's step is 0
  if (plan->FEtapes.size() == 1) {
    const TEtape& e = plan->FEtapes.front();
    if (e.Genre == TGenre::Octets && e.Taille == e.TailleLue && e.Taille > 0) {
      plan->FOffsetBloc = e.Offset;
      plan->FTailleBloc = e.Taille;
    }
  }
  return plan;
}

void TPlanArticle::AjouterOctets(size_t AOffset, uint32_t ATaille, uint32_t ATailleLue) {
  if (ATaille == 0) return;
  // Neighbours in memory and on the stream, copied whole both ways: one copy.
  if (!FEtapes.empty()) {
    TEtape& p = FEtapes.back();
    if (p.Genre == TGenre::Octets && p.Taille == p.TailleLue && ATaille == ATailleLue &&
        p.Offset + p.Taille == AOffset) {
      p.Taille += ATaille;
      p.TailleLue += ATaille;
      return;
    }
  }
  FEtapes.push_back({AOffset, ATaille, ATailleLue, TGenre::Octets, nullptr});
}

void TPlanArticle::AjouterZoneNulle(size_t AOffset, size_t ATaille) {
  if (ATaille == 0) return;
  if (!FZonesNulles.empty() && FZonesNulles.back().Offset + FZonesNulles.back().Taille == AOffset) {
    FZonesNulles.back().Taille += ATaille;
    return;
  }
  FZonesNulles.push_back({AOffset, ATaille});
}

bool TPlanArticle::Ajouter(TSerialisateurParametre& s, size_t AOffset) {
  if (auto* raw = dynamic_cast<TSerialisateurParametreRaw*>(&s)) {
    AjouterZoneNulle(AOffset, raw->TailleNative());
    const auto taille = static_cast<uint32_t>(raw->Taille());
    const TDescriptionType* t = raw->TypeEnsemble();
    // The serializer converts each way on its own: one of the two is not a plan's.
    if (t && (!t->DepuisImage) != (!t->VersImage)) return false;
    if (t && t->DepuisImage) {
      if (static_cast<size_t>(std::max<Integer>(raw->Taille(), t->TailleImage)) > kTailleMaxImage) return false;
      FEtapes.push_back({AOffset, taille, taille, TGenre::Ensemble, t});
      return true;
    }
    AjouterOctets(AOffset, taille, static_cast<uint32_t>(std::min<size_t>(taille, raw->TailleNative())));
    return true;
  }
  if (dynamic_cast<TSerialisateurParametreString*>(&s)) {
    FEtapes.push_back({AOffset, 0, 0, TGenre::Chaine, nullptr});
    FChaines.push_back(AOffset);
    return true;
  }
  if (auto* record = dynamic_cast<TSerialisateurParametreRecord*>(&s)) {
    const TListeInfoParametresServiceInvocable& champs = record->InfoChamps();
    for (Integer i = 0, n = champs.GetNombreParametres(); i < n; ++i) {
      const TInfoParametreServiceInvocable* c = champs.GetInfoParametre(i);
      TSerialisateurParametre* sc = c->Serialisateur();
      if (sc && !Ajouter(*sc, AOffset + c->FOffsetNatif)) return false;
    }
    return true;
  }
  if (auto* tableau = dynamic_cast<TSerialisateurParametreTableauTailleFixe*>(&s)) {
    auto elements = tableau->SerialisateurElements();
    TSerialisateurParametre* e = elements ? elements->SerialisateurNatif() : nullptr;
    if (!e) return false;
    const size_t pas = e->TailleNative();
    for (Integer i = 0; i < tableau->NombreElements(); ++i)
      if (!Ajouter(*e, AOffset + static_cast<size_t>(i) * pas)) return false;
    return true;
  }
  return false;
}

size_t TPlanArticle::TailleMax(const void* AArticle) const {
  const auto* article = static_cast<const uint8_t*>(AArticle);
  size_t n = FTailleFixe;
  for (size_t o : FChaines) n += 4 + platform::TailleMaxUtf8(reinterpret_cast<const String*>(article + o)->size());
  return n;
}

size_t TPlanArticle::EcrireDans(const void* AArticle, uint8_t* ADest) const {
  const auto* article = static_cast<const uint8_t*>(AArticle);
  uint8_t* p = ADest;
  for (const TEtape& e : FEtapes) {
    const uint8_t* champ = article + e.Offset;
    switch (e.Genre) {
      case TGenre::Octets:
        CopierChamps(p, champ, e.Taille);
        p += e.Taille;
        break;
      case TGenre::Ensemble: {
        uint8_t image[kTailleMaxImage] = {};
        e.Type->VersImage(champ, image);
        std::memcpy(p, image, e.Taille);
        p += e.Taille;
        break;
      }
      case TGenre::Chaine: {
        const auto& texte = *reinterpret_cast<const String*>(champ);
        const auto n = static_cast<Integer>(platform::Utf16VersUtf8Dans(texte, reinterpret_cast<char*>(p + 4)));
        std::memcpy(p, &n, 4);
        p += 4 + n;
        break;
      }
    }
  }
  return static_cast<size_t>(p - ADest);
}

void TPlanArticle::Ecrire(const void* AArticle, std::vector<uint8_t>& AOctets) const {
  const size_t debut = AOctets.size();
  AOctets.resize(debut + TailleMax(AArticle));
  AOctets.resize(debut + EcrireDans(AArticle, AOctets.data() + debut));
}

int64_t TPlanArticle::LireEtapes(const uint8_t* AOctets, int64_t ATaille, void* AArticle) const {
  auto* article = static_cast<uint8_t*>(AArticle);
  const uint8_t* p = AOctets;
  const uint8_t* const fin = AOctets + ATaille;
  for (const TEtape& e : FEtapes) {
    uint8_t* champ = article + e.Offset;
    switch (e.Genre) {
      case TGenre::Octets:
        if (fin - p < e.Taille) return -1;
        CopierChamps(champ, p, e.TailleLue);
        p += e.Taille;
        break;
      case TGenre::Ensemble: {
        if (fin - p < e.Taille) return -1;
        uint8_t image[kTailleMaxImage] = {};
        std::memcpy(image, p, e.Taille);
        e.Type->DepuisImage(champ, image);
        p += e.Taille;
        break;
      }
      case TGenre::Chaine: {
        if (fin - p < 4) return -1;
        Integer n = 0;
        std::memcpy(&n, p, 4);
        p += 4;
        auto& texte = *reinterpret_cast<String*>(champ);
        if (n <= 0) {
          texte.clear();
          break;
        }
        if (fin - p < n) return -1;
        platform::Utf8VersUtf16Dans(std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(n)), texte);
        p += n;
        break;
      }
    }
  }
  return p - AOctets;
}

void TPlanArticle::Effacer(void* AArticle) const {
  auto* article = static_cast<uint8_t*>(AArticle);
  for (const TZone& z : FZonesNulles) std::memset(article + z.Offset, 0, z.Taille);
  for (size_t o : FChaines) reinterpret_cast<String*>(article + o)->clear();
}

bool TPlanArticle::EcrireSur(IFormatter& AFormateur, const void* AArticle) const {
  TStream* flux = AFormateur.FluxBrutUtf8();
  if (!flux) return false;
  const auto* article = static_cast<const uint8_t*>(AArticle);
  size_t max = FTailleFixe;
  for (size_t o : FChaines) {
    const size_t unites = reinterpret_cast<const String*>(article + o)->size();
    if (unites > kUnitesMaxTexte) return false;
    max += 4 + platform::TailleMaxUtf8(unites);
  }
  // One stream write per record; the buffer keeps its size across records.
  thread_local std::vector<uint8_t> tampon;
  if (tampon.size() < max) tampon.resize(std::max(max, 2 * tampon.size()));
  const auto n = static_cast<int64_t>(EcrireDans(AArticle, tampon.data()));
  if (flux->Write(tampon.data(), n) != n && AFormateur.GetWithExceptions()) throw EWriteError();
  return true;
}

bool TPlanArticle::LireDepuis(IFormatter& AFormateur, void* AArticle) const {
  TStream* flux = AFormateur.FluxBrutUtf8();
  const uint8_t* octets = flux ? flux->Octets() : nullptr;
  if (!octets) return false;
  const int64_t position = flux->Position();
  const int64_t lu = Lire(octets + position, flux->GetSize() - position, AArticle);
  if (lu < 0) return false;
  flux->SetPosition(position + lu);
  return true;
}

}  // namespace core
