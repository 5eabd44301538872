#include "core/Progression.h"

#include "platform/ContexteProcessus.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "core/InterfacesApplication.h"
#include "platform/Texte.h"

namespace core {

using O = TKxPatienceOption;

namespace {
constexpr Cardinal kDelaiActualisation = 500;

Cardinal TickStable() {
  using namespace std::chrono;
  return static_cast<Cardinal>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TFabriqueProgression& Fabrique() {
  static platform::EtatProcessus<TFabriqueProgression> f("core.Progression.Fabrique");
  return *f;
}
}  // namespace

TKxMerePatienceSansEcran::TKxMerePatienceSansEcran(String titre, TKxPatienceOptions options, THorloge horloge,
                                                   TTrace trace)
    : TObjetInterfacable(true),
      FTitre(std::move(titre)),
      FOptions(options),
      FHorloge(horloge ? std::move(horloge) : THorloge(&TickStable)),
      FTrace(std::move(trace)) {
  ActualiserProgression();
}

bool TKxMerePatienceSansEcran::GetInterfacePropre(const TGUID& iid, void** o) {
  return Offrir<IProgression>(this, iid, o) || TObjetInterfacable::GetInterfacePropre(iid, o);
}

void TKxMerePatienceSansEcran::SetChangeTitre(const String& titre) {
  FTitre = titre;
  if (FTrace) FTrace(titre);
}

void TKxMerePatienceSansEcran::Afficher() {
  FVisible = true;
  if (FTrace) FTrace(FTitre);
}

void TKxMerePatienceSansEcran::SetValeur(Cardinal v) {
  if (v == FValeur) return;
  FValeur = v;
  ActualiserSelonPorte();
}

void TKxMerePatienceSansEcran::SetValeurMin(Cardinal v) {
  FValeurMin = v;
  if (!FOptions.Contient(O::KxPODecroissant)) FValeur = v;
  ActualiserProgression();
}

void TKxMerePatienceSansEcran::SetValeurMax(Cardinal v) {
  if (v == FValeurMax) return;
  FValeurMax = v;
  if (FOptions.Contient(O::KxPODecroissant)) FValeur = v;
  ActualiserProgression();
}

void TKxMerePatienceSansEcran::Progresser(Cardinal pas) {
  if (FOptions.Contient(O::KxPODecroissant))
    FValeur -= std::min(pas, FValeur);
  else
    FValeur += pas;
  FValeur = std::min(std::max(FValeur, FValeurMin), FValeurMax);
  ActualiserSelonPorte();
}

void TKxMerePatienceSansEcran::ActualiserSelonPorte() {
  if (FOptions.Contient(O::KxPOActualisationSurTimer) &&
      FHorloge() < FTickDerniereActualisation + kDelaiActualisation)
    return;
  ActualiserProgression();
}

void TKxMerePatienceSansEcran::ActualiserProgression() {
  FTickDerniereActualisation = FHorloge();
  FValeurAffichee = FValeur;
}

String TKxMerePatienceSansEcran::TexteChiffre() const {
  if (!FOptions.Contient(O::KxPOChiffreProgression)) return String();
  const bool restant = FOptions.Contient(O::KxPOAfficherRestant) && !FOptions.Contient(O::KxPODecroissant);
  return platform::U16(std::to_string(restant ? FValeurMax - FValeurAffichee : FValeurAffichee));
}

TRef<IProgression> CreerProgression(const String& titre, const TKxPatienceOptions& options) {
  if (Fabrique()) return Fabrique()(titre, options);
  TRef<TKxMerePatienceSansEcran> p = CreerRef<TKxMerePatienceSansEcran>(
      titre, options, nullptr, [](const String& t) {
        AjouterEvenementJournaux(u"Progression", kPrioriteInformations, 1, t, u"Progression");
      });
  return TRef<IProgression>(p.Get());
}

void InstallerFabriqueProgression(TFabriqueProgression f) { Fabrique() = std::move(f); }

TRoutineExecuterAvecPatience& RoutineExecuterAvecPatience() {
  static platform::EtatProcessus<TRoutineExecuterAvecPatience> r("core.Progression.ExecuterAvecPatience");
  return *r;
}

void ExecuterAvecPatience(const String& texte, const TTraitementPatience& traitement) {
  TRoutineExecuterAvecPatience& r = RoutineExecuterAvecPatience();
  if (!r) r = &ExecuterAvecPatienceSansEcran;
  const TRoutineExecuterAvecPatience copie = r;
  copie(texte, traitement);
}

void ExecuterAvecPatienceSansEcran(const String& texte, const TTraitementPatience& traitement) {
  AjouterEvenementJournaux(u"Patience", kPrioriteInformations, 1, texte, u"Patience");
  if (traitement) traitement();
}

}  // namespace core
