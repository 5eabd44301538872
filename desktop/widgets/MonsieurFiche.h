#pragma once
// The help and formatted-message service, reached through the extension
// registry. Until one is registered (InstallerMonsieurFiche), help buttons
// fall back to their own click event.
#include "core/DictionnaireExtensions.h"
#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace desktop::widgets {

struct IMonsieurFiche : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{DA2A1438-2E27-402D-9781-EA0A61FE00FE}");
  // The modal result of the message's window; 0 when nothing was shown.
  virtual core::Integer AfficherMessageFormate(core::StringView AIdentifiant) = 0;
  virtual core::String TitreMessageFormate(core::StringView AIdentifiant) = 0;
  virtual void AfficherAide(core::StringView AIdentifiant) = 0;
  virtual core::String TitreAide(core::StringView AIdentifiant) = 0;
};

// The registered service, or null.
core::TRef<IMonsieurFiche> ObtenirMonsieurFiche();

}  // namespace desktop::widgets
