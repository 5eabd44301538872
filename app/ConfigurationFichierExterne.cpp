#include "app/ConfigurationFichierExterne.h"

#include <string>

#include "app/Application.h"
#include "app/ParametresApplication.h"
#include "core/DictionnaireExtensions.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace app {

using core::Cardinal;
using core::String;
using core::StringView;
using O = TypeOptionGenreFichierExterne;

namespace {

constexpr char16_t kSectionFichiersExternes[] = u"FICHIERSEXTERNES";

String SousRepertoire(StringView genre, Cardinal id) {
  return String(genre) + u"\\" + platform::U16(std::to_string(id));
}

}  // namespace

String CleGenreFichierExterne(Cardinal genre) {
  switch (genre) {
    case kGenreDocumentJoint: return u"DOCUMENTJOINT";
    case kGenreInternetCategorie: return u"INTERNETCATEGORIE";
    case kGenreDocJointEtablissement: return u"DOCJOINTETABLISSEMENT";
    default: return {};
  }
}

String TConfigurationFichierExterneVlq::GetSousRepertoireDocumentJoint(Cardinal id) {
  return SousRepertoire(u"DocJoint", id);
}
String TConfigurationFichierExterneVlq::GetSousRepertoireInternetCategorie(Cardinal id) {
  return SousRepertoire(u"InternetCategorie", id);
}
String TConfigurationFichierExterneVlq::GetSousRepertoireDocJointEtablissement(Cardinal id) {
  return SousRepertoire(u"DocJointEtablissement", id);
}

String TConfigurationFichierExterneVlq::GetRepertoireRacinePrincipal(StringView cle) {
  String r;
  auto e = core::TSingletonDictionnaireExtensions::GetExtension<IRepertoiresFichiersExternes>(
      IRepertoiresFichiersExternes::IID);
  if (e && e->GetRepertoire(cle, r)) return r;
  return RepertoireApplication();
}

String TConfigurationFichierExterneVlq::GetRepertoireRacinePrincipalDocumentJoint() {
  return GetRepertoireRacinePrincipal(CleGenreFichierExterne(kGenreDocumentJoint));
}
String TConfigurationFichierExterneVlq::GetRepertoireRacinePrincipalInternetCategorie() {
  return GetRepertoireRacinePrincipal(CleGenreFichierExterne(kGenreInternetCategorie));
}
String TConfigurationFichierExterneVlq::GetRepertoireRacinePrincipalDocJointEtablissement() {
  return GetRepertoireRacinePrincipal(CleGenreFichierExterne(kGenreDocJointEtablissement));
}

String TConfigurationFichierExterneVlq::GetSousRepertoireCourrier() { return u"Courrier"; }
String TConfigurationFichierExterneVlq::GetSousRepertoireOriginauxCourrier() { return u"Courrier\\Originaux"; }
String TConfigurationFichierExterneVlq::GetSousRepertoireArchiveCourrier(Cardinal id) {
  return SousRepertoire(u"Archive", id);
}
String TConfigurationFichierExterneVlq::GetRepertoireRacinePrincipalCourrier() {
  return GetRepertoireRacinePrincipal(u"COURRIER");
}
String TConfigurationFichierExterneVlq::GetRepertoireRacinePrincipalArchiveCourrier() {
  return GetRepertoireRacinePrincipal(u"ARCHIVECOURRIER");
}

namespace {
// A stored sub-folder (backslashes) under a main root, as a native path.
String SousRacine(const String& ARacine, const String& ASousRepertoire) {
  String sous = ASousRepertoire;
  for (char16_t& c : sous)
    if (c == u'\\') c = platform::TPath::Delimiteur;
  return platform::TPath::Make(ARacine, sous);
}
}  // namespace

String TConfigurationFichierExterneBaseVlq::GetRepertoireRacinePourGenre(Cardinal genre) const {
  using C = TConfigurationFichierExterneVlq;
  const Cardinal id = FIdentificateurBase;
  switch (genre) {
    case kGenreLettreType: return SousRacine(C::GetRepertoireRacinePrincipalCourrier(), C::GetSousRepertoireCourrier());
    case kGenreLettreEnvoyee:
      return SousRacine(C::GetRepertoireRacinePrincipalArchiveCourrier(), C::GetSousRepertoireArchiveCourrier(id));
    default: return {};
  }
}

std::unique_ptr<model::shared::TConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneVlq::operator()(
    const String&) const {
  return std::make_unique<TConfigurationFichierExterneBaseVlq>(FIdentificateurBase ? FIdentificateurBase() : 0);
}

String TConfigurationFichierExterneBaseVlq::GetRepertoireRacineOriginauxPourGenre(Cardinal genre) const {
  if (genre != kGenreLettreType) return {};
  return SousRacine(TConfigurationFichierExterneVlq::GetRepertoireRacinePrincipalCourrier(),
                    TConfigurationFichierExterneVlq::GetSousRepertoireOriginauxCourrier());
}

TConfigurationFichierExterneServeurHttp::TConfigurationFichierExterneServeurHttp(
    core::TRef<TPersistanceParametresApplicatif> p, String racineWeb)
    : core::TObjetInterfacable(true), FPersistance(std::move(p)), FRacineWeb(std::move(racineWeb)) {}

bool TConfigurationFichierExterneServeurHttp::GetRepertoire(StringView cle, String& r) {
  if (cle.empty() || !FPersistance) return false;
  const auto v = FPersistance->LireCle(kSectionFichiersExternes, cle);
  if (!v || v->empty()) return false;
  r = *v;
  return true;
}

bool TConfigurationFichierExterneServeurHttp::GetRepertoireFichierExterneSource(Cardinal genre, String& r) {
  return GetRepertoire(CleGenreFichierExterne(genre), r);
}

std::optional<TypeInfosGenreFichierExterne> TConfigurationFichierExterneServeurHttp::InfosGenre(Cardinal genre) {
  if (CleGenreFichierExterne(genre).empty()) return std::nullopt;
  TypeInfosGenreFichierExterne i;
  i.Options.Inclure(O::OGFEX_APublier);
  if (GetRepertoireFichierExterneSource(genre, i.RepertoireRacinePrincipal)) return i;
  i.RepertoireRacinePrincipal = FRacineWeb;
  i.Options.Inclure(O::OGFEX_ASynchroniser);
  i.Options.Inclure(O::OGFEX_SuppressionFichiersObsoletes);
  return i;
}

TConfigurationFichierExterneBaseServeurHttp::TConfigurationFichierExterneBaseServeurHttp(
    Cardinal id, core::TRef<TConfigurationFichierExterneServeurHttp> serveur)
    : TConfigurationFichierExterneBaseVlq(id), FIdentificateur(id), FServeur(std::move(serveur)) {}

String TConfigurationFichierExterneBaseServeurHttp::GetRepertoireRacinePourGenre(Cardinal genre) const {
  using C = TConfigurationFichierExterneVlq;
  const auto infos = FServeur ? FServeur->InfosGenre(genre) : std::nullopt;
  // No main root is no folder: a bare sub-folder would lie under the working directory.
  const auto sous = [&](const String& ASousRepertoire) {
    return infos && !infos->RepertoireRacinePrincipal.empty()
               ? SousRacine(infos->RepertoireRacinePrincipal, ASousRepertoire)
               : String();
  };
  switch (genre) {
    case kGenreDocumentJoint: return sous(C::GetSousRepertoireDocumentJoint(FIdentificateur));
    case kGenreInternetCategorie: return sous(C::GetSousRepertoireInternetCategorie(FIdentificateur));
    case kGenreDocJointEtablissement: return sous(C::GetSousRepertoireDocJointEtablissement(FIdentificateur));
    default: return TConfigurationFichierExterneBaseVlq::GetRepertoireRacinePourGenre(genre);
  }
}

std::vector<model::shared::IConfigurationServiceFichierExterne::TGenre>
TConfigurationFichierExterneBaseServeurHttp::GenresFichierExterne() const {
  std::vector<TGenre> r;
  if (!FServeur) return r;
  for (const Cardinal genre : {kGenreDocumentJoint, kGenreInternetCategorie, kGenreDocJointEtablissement}) {
    const auto infos = FServeur->InfosGenre(genre);
    if (!infos) continue;
    unsigned options = 0;
    if (infos->Options.Contient(O::OGFEX_ASynchroniser)) options |= kASynchroniser;
    if (infos->Options.Contient(O::OGFEX_SuppressionFichiersObsoletes)) options |= kSuppressionFichiersObsoletes;
    if (infos->Options.Contient(O::OGFEX_APublier)) options |= kAPublier;
    r.push_back({genre, options});
  }
  return r;
}

String TConfigurationFichierExterneBaseServeurHttp::GetRacineRepertoireTransaction() const {
  return RepertoireApplication();
}

model::shared::TInstanciateurConfigurationFichierExterne InstanciateurConfigurationFichierExterneServeurHttp(
    std::function<Cardinal()> identificateur) {
  return [identificateur = std::move(identificateur)](const String&)
             -> std::unique_ptr<model::shared::TConfigurationFichierExterne> {
    auto e = core::TSingletonDictionnaireExtensions::GetExtension<IRepertoiresFichiersExternes>(
        IRepertoiresFichiersExternes::IID);
    core::TRef<TConfigurationFichierExterneServeurHttp> serveur(
        dynamic_cast<TConfigurationFichierExterneServeurHttp*>(e.Get()));
    return std::make_unique<TConfigurationFichierExterneBaseServeurHttp>(identificateur ? identificateur() : 0,
                                                                         std::move(serveur));
  };
}

bool TConfigurationFichierExterneServeurHttp::GetInterfacePropre(const core::TGUID& iid, void** o) {
  return Offrir<IRepertoiresFichiersExternes>(this, iid, o) || core::TObjetInterfacable::GetInterfacePropre(iid, o);
}

}  // namespace app
