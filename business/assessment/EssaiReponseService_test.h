#pragma once
// What the Boolean wrappers' tests share: a service double told how to
// answer (nothing, a success, an error result or an exception), the
// wrapper's verdict for each answer, and a proxy list that holds one service
// implementation under its contract's GUID.
#include <stdexcept>

#include "core/ObjetInterfacable.h"
#include "core/Resultat.h"
#include "objectdb/ObjetsReseau.h"

namespace business::assessment::essai {

enum class TypeReponse { Nil, Succes, Erreur, Exception };

struct TypeReponseAttendue {
  TypeReponse Reponse;
  bool Attendu;  // what a wrapper answers
};
inline constexpr TypeReponseAttendue kReponses[] = {{TypeReponse::Nil, true},
                                                    {TypeReponse::Succes, true},
                                                    {TypeReponse::Erreur, false},
                                                    {TypeReponse::Exception, false}};

// What a double answers when told AReponse.
[[nodiscard]] core::TRef<core::IResultat> Repondre(TypeReponse AReponse);

template <class I>
class TListeUnService {
 public:
  explicit TListeUnService(core::IInterface* AService) {
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
    proxy->SetServiceImpl(core::TRef<core::IInterface>(AService));
    Liste.SetProxy(I::IID, proxy);
  }
  objectdb::TListeProxiesServicesInvocables Liste;
};

}  // namespace business::assessment::essai
