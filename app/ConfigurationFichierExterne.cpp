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

TConfigurationFichierExterneServeurHttp::TConfigurationFichierExterneServeurHttp(
    core::TRef<TPersistanceParametresApplicatif> p)
    : core::TObjetInterfacable(true), FPersistance(std::move(p)) {}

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
  i.RepertoireRacinePrincipal = platform::TPath::Make(RepertoireApplication(), u"wwwroot");
  i.Options.Inclure(O::OGFEX_ASynchroniser);
  i.Options.Inclure(O::OGFEX_SuppressionFichiersObsoletes);
  return i;
}

bool TConfigurationFichierExterneServeurHttp::GetInterfacePropre(const core::TGUID& iid, void** o) {
  return Offrir<IRepertoiresFichiersExternes>(this, iid, o) || core::TObjetInterfacable::GetInterfacePropre(iid, o);
}

}  // namespace app
