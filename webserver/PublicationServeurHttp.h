#pragma once
// What the server publishes to the rest of the program: kinds of web space,
// the publication event, the failed-publication exception and the names of
// the server-link states used in traces.
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/DescriptionTypesMacros.h"
#include "core/Ensemble.h"
#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace webserver {

enum class TypeGenreEspace {
  Espace_Commun,
  Espace_Professeur,
  Espace_Parent,
  Espace_Eleve,
  Espace_Entreprise,
  Espace_Academie,
  Mobile_Eleve,
  Mobile_Parent,
  Mobile_Professeur,
  Mobile_Commun,
  Administration_Inutilise,
  Administration_Serveur,
  Administration_ServeurHttp,
  Espace_Etablissement
};
QUORVEL_DECRIRE_ENUM(TypeGenreEspace, Espace_Commun, Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise,
                     Espace_Academie, Mobile_Eleve, Mobile_Parent, Mobile_Professeur, Mobile_Commun,
                     Administration_Inutilise, Administration_Serveur, Administration_ServeurHttp,
                     Espace_Etablissement)
using TypeGenresEspace = core::TEnsemble<TypeGenreEspace, 0, 13>;

enum class TypeEvenementServeurHttp { ESHTTP_OnChangementPublication };

enum class TypeEtatVelmareServeurHttp : core::Byte {
  EPS_DeconnecteDuServeur,
  EPS_EnRechercheServeurs,
  EPS_ServeurSelectionne,
  EPS_EnCoursDeConnexion,
  EPS_ConnecteAuServeur,
  EPS_ConnexionPrete,
  EPS_EnCoursDeSaisieDuLogin,
  EPS_LoginSaisi,
  EPS_EnCoursDeLogin,
  EPS_Logue,
  EPS_EnCoursDeChargementBase,
  EPS_BaseChargee,
  EPS_EnAttenteDesImagesCategorie,
  EPS_PublierBase,
  EPS_EnEdition
};
// The value's name; "???" outside the enumeration.
core::String NomEtatVelmareServeurHttp(TypeEtatVelmareServeurHttp AEtat);

// {38D3A48B-5F68-4295-90DF-6F03495EBE0E}: the publication manager's interface,
// implemented by the server link and fetched from the extension registry.
inline constexpr const char* GUID_IGestionPublicationServeurHttp = "{38D3A48B-5F68-4295-90DF-6F03495EBE0E}";

// What the handlers ask of the publication manager.
struct IGestionPublicationServeurHttp : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{38D3A48B-5F68-4295-90DF-6F03495EBE0E}");
  virtual bool GetSitePublie() = 0;
  // The kinds 1 to 8 and 13 have a flag each; any other the common page's.
  virtual bool EspacePublie(TypeGenreEspace AGenre) = 0;
};

class ExceptionPublicationServeurHttp : public std::runtime_error {
 public:
  ExceptionPublicationServeurHttp(const std::string& AMessage, core::String ATitre)
      : std::runtime_error(AMessage), FTitre(std::move(ATitre)) {}
  core::String FTitre;
};

// Subscribers of the server's events, notified on the main thread. The event
// path is the enumeration value's name.
class TPublisherServeurHttp {
 public:
  using Abonne = std::function<void(const std::vector<core::String>& AChemin, const void* AArgument)>;
  static std::vector<core::String> EvenementServeurHttp(TypeEvenementServeurHttp AEvt);
  static size_t Abonner(Abonne AAbonne);
  static void Desabonner(size_t AJeton);
  static void NotifierEvenementServeurHttp(TypeEvenementServeurHttp AEvt, const void* AArgument = nullptr);
};

}  // namespace webserver
