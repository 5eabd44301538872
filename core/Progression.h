#pragma once
// Progress of long operations. Callers hold an IProgression, show it, feed
// it values and texts, hide it and drop the reference; the last release
// frees it. The window of the interactive program implements it over this
// value logic; headless, TKxMerePatienceSansEcran keeps the values and
// traces the titles it is shown with.
#include <cstdint>
#include <functional>

#include "core/Ensemble.h"
#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace core {

enum class TKxPatienceOption : uint8_t {
  KxPOAvecInterruption = 0,
  KxPOInfinie = 1,
  KxPODecroissant = 2,
  KxPOInfoSecondaire = 3,
  KxPOActualisationSurTimer = 4,  // value changes refresh at most every 500 ms
  KxPOPourcentageProgression = 5,
  KxPOChiffreProgression = 6,
  KxPOAfficherRestant = 7,  // the figure is ValeurMax - Valeur, unless decreasing
};
using TKxPatienceOptions = TEnsemble<TKxPatienceOption, 0, 7>;
inline const TKxPatienceOptions kOptionsPatienceParDefaut{TKxPatienceOption::KxPOInfinie};

struct IProgression : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{6690DAC9-3298-4B0B-85A8-3BD4688EC613}");
  virtual bool Interruption() = 0;
  virtual void SetChangeTitre(const String& ATitre) = 0;
  virtual void SetTexteInfo(const String& ATexte) = 0;
  virtual void SetValeur(Cardinal AValeur) = 0;
  virtual void SetValeurMin(Cardinal AValeur) = 0;
  virtual void SetValeurMax(Cardinal AValeur) = 0;
  virtual void Progresser(Cardinal APas) = 0;
  virtual void SetOptions(const TKxPatienceOptions& AOptions) = 0;
  virtual TKxPatienceOptions GetOptions() = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

// The value logic of a progress window: bounds 0 and 100, value 0, the
// refresh gate on the injected millisecond clock, the figure the gauge
// shows. A window overrides Actualiser to copy the values to its gauge.
class TKxMerePatienceSansEcran : public TObjetInterfacable, public virtual IProgression {
 public:
  using THorloge = std::function<Cardinal()>;  // a tick count in ms
  using TTrace = std::function<void(const String& ATitre)>;

  // A null clock reads the steady clock; a null trace writes nothing.
  TKxMerePatienceSansEcran(String ATitre, TKxPatienceOptions AOptions, THorloge AHorloge = nullptr,
                           TTrace ATrace = nullptr);

  bool Interruption() override { return FInterruption; }
  void SetChangeTitre(const String& ATitre) override;
  void SetTexteInfo(const String& ATexte) override { FTexteInfo = ATexte; }
  void SetValeur(Cardinal AValeur) override;
  void SetValeurMin(Cardinal AValeur) override;
  void SetValeurMax(Cardinal AValeur) override;
  void Progresser(Cardinal APas) override;
  void SetOptions(const TKxPatienceOptions& AOptions) override { FOptions = AOptions; }
  TKxPatienceOptions GetOptions() override { return FOptions; }
  void Afficher() override;
  void Masquer() override { FVisible = false; }

  // The interrupt button's click.
  void DemanderInterruption() { FInterruption = true; }

  Cardinal Valeur() const { return FValeur; }
  Cardinal ValeurMin() const { return FValeurMin; }
  Cardinal ValeurMax() const { return FValeurMax; }
  const String& Titre() const { return FTitre; }
  const String& TexteInfo() const { return FTexteInfo; }
  bool Visible() const { return FVisible; }
  // The value the gauge shows (as of the last refresh), and its figure:
  // empty without KxPOChiffreProgression.
  Cardinal ValeurAffichee() const { return FValeurAffichee; }
  String TexteChiffre() const;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
  // Copies the values to the gauge; the base remembers the value shown.
  virtual void ActualiserProgression();

 private:
  void ActualiserSelonPorte();

  String FTitre, FTexteInfo;
  TKxPatienceOptions FOptions;
  THorloge FHorloge;
  TTrace FTrace;
  bool FInterruption = false;
  bool FVisible = false;
  Cardinal FValeurMin = 0, FValeurMax = 100, FValeur = 0;
  Cardinal FValeurAffichee = 0;
  Cardinal FTickDerniereActualisation = 0;
};

// Makes the progress of a long operation: the installed window factory's,
// else the headless one (its titles go to the event journals).
using TFabriqueProgression = std::function<TRef<IProgression>(const String& ATitre, const TKxPatienceOptions&)>;
TRef<IProgression> CreerProgression(const String& ATitre, const TKxPatienceOptions& AOptions = kOptionsPatienceParDefaut);
// nullptr restores the headless factory.
void InstallerFabriqueProgression(TFabriqueProgression AFabrique);

// Runs a piece of work on the main thread with a waiting form showing
// ATexte (the interactive program's routine in the slot), or, headless,
// traces the text to the event journals and runs it. A failure of the work
// goes on to the caller once the form is gone.
using TTraitementPatience = std::function<void()>;
using TRoutineExecuterAvecPatience = std::function<void(const String& ATexte, const TTraitementPatience& ATraitement)>;
// The slot: empty at start, given the headless default on first use.
TRoutineExecuterAvecPatience& RoutineExecuterAvecPatience();
void ExecuterAvecPatience(const String& ATexte, const TTraitementPatience& ATraitement);
void ExecuterAvecPatienceSansEcran(const String& ATexte, const TTraitementPatience& ATraitement);

}  // namespace core
