// The local placement page: speaks the game's page protocol over navigations to the message
// scheme ("curova://message?data=" and the message's UTF-8 JSON in Base64); the game answers by
// calling eventFn('signal', json). One navigation at a time: a newer one would cancel the last.
'use strict';

const instance = 'local-page';
const outbox = [];
let placementRequest = null;  // the request id of the placement the panel shows

function base64(text) {
  let binary = '';
  for (const byte of new TextEncoder().encode(text)) binary += String.fromCharCode(byte);
  return btoa(binary);
}

function pump() {
  if (!outbox.length) return;
  location.href = 'curova://message?data=' + base64(JSON.stringify(outbox.shift()));
  setTimeout(pump, 150);
}

function send(eventName, payload = null, reqId = '') {
  outbox.push({eventName, instance, reqId, payload});
  if (outbox.length === 1) setTimeout(pump, 50);
}

function status(text) { document.getElementById('status').textContent = text; }

function show(id, value) {
  document.getElementById(id).textContent = value === null || value === undefined ? 'none' : String(value);
}

// The token never shows: only whether there is one and its length.
function masked(token, loaded) {
  if (!token) return 'none';
  return '\u2022'.repeat(8) + ' (' + token.length + ' characters' + (loaded ? ', stored' : '') + ')';
}

function showData(data) {
  show('accountId', data.accountIdLoaded ? data.accountId : 'not known');
  show('token', masked(data.AJWT, data.AJWTloaded));
  show('deviceId', data.deviceId);
  show('locale', data.locale);
  show('abTest', JSON.stringify(data.abTest));
  show('country', data.country);
  show('session', data.session);
}

function openPlacement(message) {
  const placement = message.payload && message.payload.placement;
  if (placement !== 'authButtonTap') {
    status('placement ' + placement + ': nothing to show');
    send('cancelBrowser', null, message.reqId);
    return;
  }
  placementRequest = message.reqId;
  document.getElementById('panel').classList.add('shown');
  send('openBrowser', null, message.reqId);
}

function endPlacement(eventName) {
  document.getElementById('panel').classList.remove('shown');
  send(eventName, null, placementRequest || '');
  placementRequest = null;
}

const handlers = {
  data: message => showData(message.payload || {}),
  openPageByPlacement: openPlacement,
  open: () => status('the game shows the page'),
  close: () => {
    document.getElementById('panel').classList.remove('shown');
    status('closed');
  },
  storageReturn: message => status('stored note: ' + (message.payload ? message.payload.value : 'none')),
  svClose: message => status('sub view ' + message.reqId + ' closed'),
  appFocus: () => status('the game is back in front'),
};

window.eventFn = function (kind, json) {
  const message = JSON.parse(json);
  const handler = handlers[message.eventName];
  if (handler) handler(message);
  return 'ok';
};

function on(id, action) { document.getElementById(id).addEventListener('click', action); }

on('voice', () => send('playSound', {sound: 'callParents'}));
on('event', () => send('mixpanelEvent', {data: base64(JSON.stringify({
  eventName: 'local_page_button', additionalProperties: [{key: 'button', value: 'analytics'}]}))}));
on('link', () => send('openLink', {url: location.origin + '/form.html'}));
on('subView', () => {
  const reqId = 'sv-' + Date.now().toString(36) + Math.random().toString(36).slice(2, 8);
  send('openSubView', {u: location.origin + '/form.html?req=' + encodeURIComponent(reqId)}, reqId);
});
on('store', () => send('storageSet', {key: 'note', value: document.getElementById('note').value}));
on('read', () => send('storageGet', {key: 'note'}, 'read'));
on('apply', () => send('applyAJWT', {ajwt: document.getElementById('ajwt').value}));
on('close', () => endPlacement('close'));
on('cancel', () => endPlacement('cancelBrowser'));

send('getData', null, 'first-data');
send('ready');
