#include "game/online/payments/payment_records.h"

namespace reef {

REGISTER(PaymentAmount, PaymentLink, PaymentAddress, PaymentRedirects, PaymentMethod, PaymentItemList::Item,
         PaymentItemList)
REGISTER(GetTokenResponse)
REGISTER(ErrorResponse::Detail, ErrorResponse)
REGISTER(PreparePaymentRequest::Item, PreparePaymentRequest::ItemList, PreparePaymentRequest::Transaction,
         PreparePaymentRequest)
REGISTER(PreparePaymentResponse::Transaction, PreparePaymentResponse)
REGISTER(GetPaymentInfoResponse::PayerInfo, GetPaymentInfoResponse::Payer, GetPaymentInfoResponse::Payee,
         GetPaymentInfoResponse::Transaction, GetPaymentInfoResponse)
REGISTER(ExecutePaymentRequest)
REGISTER(ExecutePaymentResponse::PayerInfo, ExecutePaymentResponse::Payer, ExecutePaymentResponse::Payee,
         ExecutePaymentResponse::Details, ExecutePaymentResponse::Amount, ExecutePaymentResponse::Fee,
         ExecutePaymentResponse::Sale, ExecutePaymentResponse::RelatedResource, ExecutePaymentResponse::Transaction,
         ExecutePaymentResponse)

}  // namespace reef
