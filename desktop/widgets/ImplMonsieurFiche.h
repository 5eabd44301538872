#pragma once
// The help service: shows a formatted message (a "DFM" resource read into a
// TKxTraductionEditeur) in its window, and reads a message's title straight
// from its text. Neither ever fails: a missing or broken message shows
// nothing and answers 0 or an empty title.
#include "desktop/widgets/MonsieurFiche.h"

namespace desktop::widgets {

class TMonsieurFiche : public core::TObjetInterfacable, public virtual IMonsieurFiche {
 public:
  TMonsieurFiche() : core::TObjetInterfacable(true) {}
  core::Integer AfficherMessageFormate(core::StringView AIdentifiant) override;
  core::String TitreMessageFormate(core::StringView AIdentifiant) override;
  void AfficherAide(core::StringView AIdentifiant) override;
  core::String TitreAide(core::StringView AIdentifiant) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

// Registers one TMonsieurFiche under IMonsieurFiche's GUID: the interactive
// program's start-up calls it.
void InstallerMonsieurFiche();

}  // namespace desktop::widgets
