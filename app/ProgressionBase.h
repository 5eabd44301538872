#pragma once
// Feeds the progress of a base load or save (objectdb's IProgressionBase)
// into an IProgression: the window of the interactive program, or the
// headless one.
#include "core/Progression.h"
#include "objectdb/NetBase.h"

namespace app {

class TProgressionBaseSurProgression : public objectdb::IProgressionBase {
 public:
  explicit TProgressionBaseSurProgression(core::TRef<core::IProgression> AProgression)
      : FProgression(std::move(AProgression)) {}
  void SetTitre(const core::String& ATitre) override { FProgression->SetChangeTitre(ATitre); }
  // Negative counts stand for 0.
  void SetMaximum(core::Integer AMaximum) override;
  void SetValeur(core::Integer AValeur) override;
  core::Integer GetValeur() override { return FValeur; }
  void Afficher() override { FProgression->Afficher(); }
  void Cacher() override { FProgression->Masquer(); }

 private:
  core::TRef<core::IProgression> FProgression;
  core::Integer FValeur = 0;
};

}  // namespace app
