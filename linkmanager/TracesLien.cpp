#include "linkmanager/TracesLien.h"

#include "app/Journaux.h"
#include "app/Registre.h"
#include "platform/Texte.h"

namespace linkmanager {

void CreerTracesLien(const app::TRegistre* ARegistre, const core::TypeOptionsLibrairies& AOptions,
                     const std::filesystem::path& ADossier, const core::String& ANomProgramme) {
  const std::string nom = platform::U8(ANomProgramme);
  app::TTraceSimple::Create(kTraceReseau, ADossier / (nom + ".Reseau.traces"))
      .Activer(ARegistre ? ARegistre->LireEntierMachine(u"Traces", u"Reseau", 0) : 0);
  app::TTraceSimple::Create(kTraceTempsTransfertFlux, ADossier / (nom + ".TempsTransfertFlux.traces"))
      .Activer(static_cast<core::Integer>(AOptions.reseau.TraceChargementBase));
}

}  // namespace linkmanager
